#include "app/platform_registration.h"

#include "app/web_view_module.h"
#include "core/network/network_library.h"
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

void registerNetworkLibrary()
{
    // The transport and the checks on OpenSSL lie beside the program too, loaded on first use.
    NetworkLibrary::setFolder(QCoreApplication::applicationDirPath());
}

void registerPathsProvider()
{
    // The application's name is the desktop entry's id, which the desktop matches the window to
    // its launcher by (X11 takes it as the window class); the configuration folder does not
    // follow it (RememberedCompanies).
    QCoreApplication::setOrganizationName(QStringLiteral("corvane"));
    QCoreApplication::setApplicationName(QStringLiteral(CORVANE_APPLICATION_ID));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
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
    registerGuarded("the network library", registerNetworkLibrary);
    registerGuarded("the file-system paths provider", registerPathsProvider);
}

} // namespace corvane
