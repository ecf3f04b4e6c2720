#include "runner/app_library.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    corvane::prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_APP_VERSION));

    corvane::RunnerWindow window;
    if (const QString error = corvane::startAppLibrary(QCoreApplication::applicationDirPath()); !error.isEmpty()) {
        std::fprintf(stderr, "corvane_one: %s\n", qPrintable(error));
        return 2;
    }
    window.show();
    return application.exec();
}
