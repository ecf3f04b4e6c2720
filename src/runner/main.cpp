#include "runner/app_library.h"
#include "runner/assistive_technology.h"
#include "runner/command_line.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"
#include "runner/single_instance.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    // Answered before Qt starts, so that --help and --version need no display.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const corvane::CommandLineAnswer answer = corvane::readCommandLine(
        argc > 0 ? argv[0] : "", arguments, CORVANE_APP_VERSION, CORVANE_BUILD_NUMBER);
    if (answer.exitCode) {
        std::fputs(answer.standardOutput.c_str(), stdout);
        std::fputs(answer.standardError.c_str(), stderr);
        return *answer.exitCode;
    }

    corvane::prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_APP_VERSION));
    // The Wayland app id, which names the desktop entry the window belongs to.
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVANE_APPLICATION_ID));

    // Before any window and before the App library: a later start in the same session only
    // brings the running program's window to the front.
    corvane::SingleInstance instance;
    switch (instance.claim()) {
    case corvane::SingleInstance::Start::HandedOver:
        return 0;
    case corvane::SingleInstance::Start::Unanswered:
        std::fprintf(stderr, "corvane_one: the program already runs in this session but does not answer\n");
        return 1;
    case corvane::SingleInstance::Start::First:
    case corvane::SingleInstance::Start::Alone:
        break;
    }

    // Before the App library, which may start the web engine.
    corvane::enableWebAccessibilityForAssistiveTechnology();
    corvane::RunnerWindow window;
    instance.bringForwardOnRequest(window);
    if (const QString error = corvane::startAppLibrary(QCoreApplication::applicationDirPath()); !error.isEmpty()) {
        std::fprintf(stderr, "corvane_one: %s\n", qPrintable(error));
        return 2;
    }
    window.show();
    return application.exec();
}
