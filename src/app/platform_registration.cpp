#include "app/platform_registration.h"

#include "app/web_view_module.h"
#include "core/platform/plugin_channel.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace corvane {
namespace {

void registerWebView()
{
    // The program prepares the engine before the application object exists; that cannot be done here.
    if (!PluginChannel::isRegistered(PluginChannel::webView))
        throw std::runtime_error("the program did not register the native half of the web view");
    // The workspace library lies beside the program, as App does; it is loaded on first use.
    WebViewModule::setLoader([] { return WebViewModule::loadLibrary(QCoreApplication::applicationDirPath()); });
}

void registerPathsProvider()
{
    QCoreApplication::setOrganizationName(QStringLiteral("corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("corvane-one"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (config.isEmpty())
        throw std::runtime_error("no configuration folder is known for this user");
}

} // namespace

bool registerGuarded(const std::string& component, const std::function<void()>& registration)
{
    try {
        registration();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "CORVANE ONE: could not register %s (%s); the application may not work as expected.\n",
                     component.c_str(), error.what());
        return false;
    }
}

void registerPlatformImplementations()
{
    registerGuarded("the web view", registerWebView);
    registerGuarded("the file-system paths provider", registerPathsProvider);
}

} // namespace corvane
