#include "app/web_view_module.h"

#include "core/platform/graphics_device.h"
#include "core/ui/navigation/screen.h"
#include "core/ui/navigation/shown_guard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include <optional>
#include <stdexcept>

// Exported by QtGui; the web engine shares its contexts with this one. Qt creates it at start-up
// only on request, which would load the whole graphics stack before the first screen.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace corvane::WebViewModule {
namespace {

struct Registration {
    std::function<Workspace()> loader;
    std::optional<Workspace> workspace; // once loaded
};

Registration& registration()
{
    static Registration instance;
    return instance;
}

const Workspace& loadedWorkspace()
{
    Registration& current = registration();
    if (!current.workspace) {
        if (!current.loader)
            throw std::runtime_error("no web view implementation is registered");
        current.workspace = current.loader();
    }
    return *current.workspace;
}

void ensureSharedGraphicsContext()
{
    if (qt_gl_global_share_context() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    // Without a graphics device the engine draws in software and only reads the context's format:
    // a context never created stands in.
    if (!hasGraphicsDevice()) {
        qt_gl_set_global_share_context(context);
        return;
    }
    // Without a context the engine still draws, in software.
    if (context->create())
        qt_gl_set_global_share_context(context);
    else
        delete context;
}

} // namespace

void setLoader(std::function<Workspace()> loader)
{
    registration() = {std::move(loader), std::nullopt};
}

Screen* createErpScreen(const Uri& handoffUri, const QString& companyName, const CompanyConnection& connection,
                        const WorkspaceOptions& options)
{
    return loadedWorkspace().createScreen(handoffUri, companyName, connection, options);
}

void warmUpDuring(Screen& signInScreen, const CompanyConnection& connection)
{
    runAfterFirstPaint(signInScreen, [screen = &signInScreen, connection] {
        try {
            if (const WarmUp warmUp = loadedWorkspace().warmUp)
                warmUp(screen, connection);
        } catch (const std::runtime_error&) {
            // The workspace reports it when it opens.
        }
    });
}

Workspace loadLibrary(const QString& folder)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(libraryName);
    if (!QFileInfo::exists(path))
        throw std::runtime_error("cannot load the web view library: " + path.toStdString() + " is missing");
    ensureSharedGraphicsContext();
    QLibrary library(path);
    if (!library.load())
        throw std::runtime_error("cannot load the web view library: " + library.errorString().toStdString());
    const auto factory = reinterpret_cast<ErpScreenFactory>(library.resolve(factorySymbol));
    if (!factory)
        throw std::runtime_error("the web view library has no workspace factory");
    return {factory, reinterpret_cast<WarmUp>(library.resolve(warmUpSymbol))};
}

} // namespace corvane::WebViewModule
