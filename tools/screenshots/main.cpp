// Pictures of every screen of CORVANE ONE against the demo company, for the README and for
// comparing the look of two builds pixel by pixel:  corvane_screenshots <folder>
// With --show-update-dialog, it shows the offered update's dialog instead, until it is stopped.
#include "screen_shooter.h"
#include "update_shooter.h"

#include "support/test_certificate_authority.h"
#include "support/throwaway_home.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <exception>
#include <stdexcept>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane_screenshots <output folder> | --show-update-dialog\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Before the application object: the engine reads its home once, when it starts.
    corvane::test::ThrowawayHome home;
    if (!home.isValid()) {
        std::fprintf(stderr, "corvane_screenshots: cannot make a temporary home folder\n");
        return 1;
    }
    // Companies an administrator provides on this machine would join the start screen's list.
    qputenv("XDG_CONFIG_DIRS", QDir(home.path()).filePath(QStringLiteral("system-config")).toUtf8());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // Where the application keeps its companies, as its platform registration names it.
    QCoreApplication::setOrganizationName(QStringLiteral("corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("one.corvane.corvane_one"));
    if (folder == QStringLiteral("--show-update-dialog"))
        return corvane::screenshots::showUpdateDialog();
    try {
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot make the folder " + folder.toStdString());
        home.trustInWebEngine(corvane::test::testCertificateAuthority().pemPath());
        corvane::screenshots::ScreenShooter shooter{QDir(folder)};
        shooter.shootEveryScreen();
        corvane::screenshots::shootUpdateDialogs(QDir(folder));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "corvane_screenshots: %s\n", error.what());
        return 1;
    }
    std::printf("Pictures written to %s\n", qPrintable(QDir(folder).absolutePath()));
    return 0;
}
