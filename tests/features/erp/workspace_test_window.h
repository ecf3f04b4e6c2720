#pragma once

#include "core/ui/navigation/navigator.h"
#include "core/uri/uri.h"
#include "features/company/models/company_connection.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/private_web_view.h"
#include "support/engine_environment.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>
#include <QWebEngineView>

#include <algorithm>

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

// The widget the page draws on and takes the user's input through.
[[nodiscard]] inline QWidget* pageSurface(const MacOSErpScreen* screen)
{
    return screen->webView()->view()->focusProxy();
}

// Clicks the middle of the page, as a user would: the page sees a real user gesture.
inline void clickPage(const MacOSErpScreen* screen)
{
    QWidget* surface = pageSurface(screen);
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
}

// How many of `requests` asked for `path`.
[[nodiscard]] inline qsizetype countFor(const QList<ReceivedRequest>& requests, const QByteArray& path)
{
    return std::count_if(requests.begin(), requests.end(), [&](const ReceivedRequest& r) { return r.path() == path; });
}

// The cover's sentence, or nothing while the page shows.
[[nodiscard]] inline QString coverMessage(const MacOSErpScreen* screen)
{
    return screen->cover()->isVisible() ? screen->cover()->message() : QString();
}

} // namespace corvane::test
