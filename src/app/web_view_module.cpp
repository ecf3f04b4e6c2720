#include "app/web_view_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include <stdexcept>

// Exported by QtGui; the web engine shares its contexts with this one. Qt creates it at start-up
// only on request, which would load the whole graphics stack before the first screen.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace corvane::WebViewModule {
namespace {

struct Registration {
    std::function<ErpScreenFactory()> loader;
    ErpScreenFactory factory = nullptr; // once loaded
};

Registration& registration()
{
    static Registration instance;
    return instance;
}

void ensureSharedGraphicsContext()
{
    if (qt_gl_global_share_context() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    // Without a context the engine still draws, in software.
    if (context->create())
        qt_gl_set_global_share_context(context);
    else
        delete context;
}

} // namespace

void setLoader(std::function<ErpScreenFactory()> loader)
{
    registration() = {std::move(loader), nullptr};
}

Screen* createErpScreen(const Uri& handoffUri, const QString& companyName, const CompanyConnection& connection)
{
    Registration& current = registration();
    if (!current.factory) {
        if (!current.loader)
            throw std::runtime_error("no web view implementation is registered");
        current.factory = current.loader();
    }
    return current.factory(handoffUri, companyName, connection);
}

ErpScreenFactory loadLibrary(const QString& folder)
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
    return factory;
}

} // namespace corvane::WebViewModule
