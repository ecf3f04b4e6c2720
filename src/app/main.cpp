// The entry routine of the App library, run by the program once its window is open.
#include "app/application_icon.h"
#include "app/corvane_one_app.h"
#include "app/platform_registration.h"
#include "core/platform/plugin_channel.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>

#include <cstdio>

namespace {

// The program's view that the root is built into, found by its name.
QWidget* findViewController()
{
    const auto name = QLatin1String(corvane::PluginChannel::viewControllerName);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* view = window->findChild<QWidget*>(name))
            return view;
    }
    return nullptr;
}

} // namespace

extern "C" Q_DECL_EXPORT int corvaneAppMain()
{
    if (!qApp) {
        std::fprintf(stderr, "CORVANE ONE: the application library was started without an application object.\n");
        return 1;
    }
    corvane::registerPlatformImplementations();
    QWidget* viewController = findViewController();
    if (!viewController || !viewController->layout()) {
        std::fprintf(stderr, "CORVANE ONE: the program provides no view to build the application into.\n");
        return 1;
    }
    // The view controller owns the root from here on, like any child widget.
    viewController->layout()->addWidget(new corvane::CorvaneOneApp(viewController));
    corvane::setApplicationIconAfterFirstPaint(*viewController->window());
    return 0;
}
