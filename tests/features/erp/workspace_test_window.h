#pragma once

#include "core/ui/navigator.h"
#include "core/uri/uri.h"
#include "features/company/models/company_connection.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "support/engine_environment.h"

#include <QByteArray>
#include <QString>

#include <string>

// What the workspace tests share: the engine's set-up (EngineEnvironment), the window they run in, opening a workspace
// in it, the company's pages, and reading what its cover says.
namespace corvane::test {

// A company page with `body`.
[[nodiscard]] inline QByteArray page(const QByteArray& body)
{
    return "<!doctype html><html><head><meta charset=utf-8><title>Acme ERP</title></head><body style='margin:0'>"
        + body + "</body></html>";
}

// A window of the workspace's size, shown, with the routes given.
[[nodiscard]] inline Navigator* showWorkspaceWindow(Routes& routes)
{
    auto* navigator = new Navigator(routes);
    navigator->resize(1100, 760);
    navigator->show();
    return navigator;
}

// Opens the company's workspace on `handoff` as the only screen of `navigator`.
inline MacOSErpScreen* openWorkspace(Navigator& navigator, const std::string& handoff,
                                     const CompanyConnection& connection)
{
    auto* screen = new EmbeddedErpScreen(Uri::parse(handoff), QStringLiteral("Acme Manufacturing"), connection);
    navigator.removeAllAndPush(screen);
    return screen->workspace();
}

// The cover's sentence, or nothing while the page shows.
[[nodiscard]] inline QString coverMessage(const MacOSErpScreen* screen)
{
    return screen->cover()->isVisible() ? screen->cover()->message() : QString();
}

} // namespace corvane::test
