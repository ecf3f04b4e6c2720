// The window on small screens: a laptop's 1366 x 768 at 125 % (1093 x 614 logical) beside a
// large monitor, as Qt's offscreen platform offers them (two_screens.json).
#include "runner/runner_window.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using corvane::RunnerWindow;

Q_DECLARE_METATYPE(QMargins)

namespace {

// Gives null when no screen has that name; the caller checks before using it.
QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

class TestSmallScreens : public QObject {
    Q_OBJECT
private slots:
    void theWholeWindowFitsTheFreeArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("starting");

        // Left, top, right, bottom: this frame takes 2 off the width and 38 off the height.
        const QMargins titleBar(1, 37, 1, 1);
        QTest::newRow("large monitor") << QRect(0, 0, 1920, 1040) << titleBar << QSize(900, 650) << QSize(1280, 800);
        QTest::newRow("1366 x 768 at 125 %, no panel") << QRect(0, 0, 1093, 614) << QMargins() << QSize(900, 614)
                                                       << QSize(1093, 614);
        // Height 587 - 38 = 549 is below the usual 650, so the minimum gives way. Width 1093 - 2 =
        // 1091 still leaves room for the usual 900.
        QTest::newRow("1366 x 768 at 125 %, GNOME's top bar")
            << QRect(0, 27, 1093, 587) << titleBar << QSize(900, 549) << QSize(1091, 549);
        // Here both sides are too small: 896 - 2 = 894 and 600 - 38 = 562, so minimum and starting
        // size are the same.
        QTest::newRow("1440 x 900 at 150 %, a dock at the left")
            << QRect(64, 0, 896, 600) << titleBar << QSize(894, 562) << QSize(894, 562);
        // The boundary: 902 - 2 = 900 and 688 - 38 = 650 leave exactly the usual minimum.
        QTest::newRow("exactly the usual size") << QRect(0, 0, 902, 688) << titleBar << QSize(900, 650) << QSize(900, 650);
    }

    void theWholeWindowFitsTheFreeArea()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, minimum);
        QFETCH(QSize, starting);
        QCOMPARE(RunnerWindow::minimumFor(available, frame), minimum);
        const QRect content = RunnerWindow::startingGeometryFor(available, frame);
        QCOMPARE(content.size(), starting);
        // Sizes alone would miss a window placed under a panel or with its title bar off the
        // screen.
        QVERIFY(available.contains(content.marginsAdded(frame)));
    }

    void theMinimumFollowsTheScreenTheWindowIsOn()
    {
        QScreen* laptop = screenNamed(QStringLiteral("laptop"));
        QScreen* monitor = screenNamed(QStringLiteral("monitor"));
        QVERIFY(laptop && monitor);
        // The window is expected to open on the laptop, which rests on the laptop being the
        // primary screen.
        QCOMPARE(QGuiApplication::primaryScreen(), laptop);

        RunnerWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The platform's frame counts against the screen too.
        const QMargins frame = window.windowHandle()->frameMargins();
        // With a frame of 37 above and 1 below, for example, the minimum height would be 614 - 38
        // = 576.
        const QSize onLaptop(900, 614 - frame.top() - frame.bottom());
        // Without a frame the checks here could not tell whether it is counted.
        QVERIFY(frame.top() > 0);
        QCOMPARE(window.minimumSize(), onLaptop);
        QVERIFY(laptop->availableGeometry().contains(window.frameGeometry()));

        // Dragged to the monitor: the usual minimum; it can be made large there.
        window.move(monitor->geometry().topLeft() + QPoint(100, 100));
        // The change of screen and the new minimum arrive through the event loop, so they are
        // polled for.
        QTRY_COMPARE(window.screen(), monitor);
        QTRY_COMPARE(window.minimumSize(), QSize(900, 650));
        // Larger than the whole laptop screen, so the way back has to shrink the window and not
        // just lower its minimum.
        window.resize(1600, 1000);
        QTRY_COMPARE(window.size(), QSize(1600, 1000));

        // Back on the laptop, the whole window is inside its screen again.
        window.move(laptop->geometry().topLeft() + QPoint(50, 20));
        QTRY_COMPARE(window.screen(), laptop);
        QTRY_COMPARE(window.minimumSize(), onLaptop);
        QTRY_VERIFY2(laptop->availableGeometry().contains(window.frameGeometry()), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(window.frameGeometry().x()).arg(window.frameGeometry().y()).arg(window.frameGeometry().width()).arg(window.frameGeometry().height())));
    }
};

int main(int argc, char* argv[])
{
    // Qt chooses its platform while the QApplication is built, so this has to be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" CORVANE_SCREENS_FILE);
    QApplication application(argc, argv);
    TestSmallScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_small_screens.moc"
