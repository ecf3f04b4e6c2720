/*
 * Checks what a screen can rely on about being shown: a start that runs after its first frame, one
 * that runs after its first paint, and a guard that is read when a coroutine's wait ends. The
 * start cases count runs before and after the event loop turns, so both an early start and a
 * repeated one are caught. The guard cases start a coroutine, remove or delete things while it
 * waits, then emit a signal by hand and look at what the guard said.
 */
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/screen.h"
#include "core/ui/navigation/shown_guard.h"
#include "core/ui/no_routes.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QPointer>
#include <QTest>

#include <memory>
#include <optional>

using corvane::Navigator;
using corvane::Screen;
using corvane::ShownGuard;

namespace {

// Ends the wait of the coroutines below when the test says so.
class Wake : public QObject {
    Q_OBJECT
signals:
    void now();
};

// Work that takes its guard, waits, and records what the guard says afterwards.
QCoro::Task<> recordShownAfterWait(Screen* screen, const QObject* owner, Wake& wake, std::optional<bool>& shownAfter)
{
    // Made before the wait and kept in the coroutine's frame across it. The owner may be null, and
    // then the screen alone decides.
    const ShownGuard shown(screen, owner);
    co_await qCoro(&wake, &Wake::now);
    // An empty optional means the coroutine has not resumed, which a plain bool could not tell
    // from a guard that says no.
    shownAfter = static_cast<bool>(shown);
}

// A shown navigator that counts how often its screen's start ran and whether the screen was then shown.
struct FirstFrameHarness {
    // The members below are initialised before this body runs, so the screen exists here. The
    // callback keeps `this`, so the harness must stay in place while the start can still run.
    FirstFrameHarness()
    {
        corvane::runAfterFirstFrame(*screen, [this] {
            ++starts;
            shownAtStart = screen->isShown();
        });
    }

    // Stands ahead of the navigator, which is built from it and destroyed before it.
    corvane::test::NoRoutes routes;
    Navigator navigator{routes};
    // Clears itself when the screen is deleted, which one case waits for.
    QPointer<Screen> screen = new Screen;
    int starts = 0;
    bool shownAtStart = false;
};

enum class FirstShow { firstOfShownNavigator, pushedOverAnother, navigatorShownLater, outsideTheNavigatorFirst };

} // namespace

// Lets the enum travel in a test data column. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(FirstShow)

class TestShownGuard : public QObject {
    Q_OBJECT
private slots:
    void startRunsOnceOnTheTurnAfterTheFirstFrame_data()
    {
        QTest::addColumn<FirstShow>("firstShow");
        // The navigator shows its first screen before it counts it as inserted.
        QTest::newRow("first screen of a shown navigator") << FirstShow::firstOfShownNavigator;
        QTest::newRow("pushed over another screen") << FirstShow::pushedOverAnother;
        QTest::newRow("navigator shown afterwards") << FirstShow::navigatorShownLater;
        // A show outside any navigator starts nothing; the first one inside it does.
        QTest::newRow("shown outside the navigator first") << FirstShow::outsideTheNavigatorFirst;
    }

    void startRunsOnceOnTheTurnAfterTheFirstFrame()
    {
        QFETCH(FirstShow, firstShow);
        FirstFrameHarness harness;
        Navigator& navigator = harness.navigator;
        QWidget elsewhere;
        if (firstShow == FirstShow::outsideTheNavigatorFirst) {
            harness.screen->setParent(&elsewhere);
            elsewhere.show();
            QVERIFY(harness.screen->isVisible());
            // Gives a start queued by the outside show its chance to run before the count is read.
            QCoreApplication::processEvents();
            QCOMPARE(harness.starts, 0);
        }
        if (firstShow != FirstShow::navigatorShownLater)
            navigator.show();
        if (firstShow == FirstShow::pushedOverAnother)
            navigator.push(new Screen);
        navigator.push(harness.screen);
        if (firstShow == FirstShow::navigatorShownLater)
            navigator.show();
        QVERIFY(harness.screen->isVisible());
        // The event loop has not turned since the screen was shown, so zero means the start does
        // not run inside the show itself.
        QCOMPARE(harness.starts, 0);

        // Covered and shown again, in the same turn and later: the start runs once all the same.
        const auto coverAndUncover = [&navigator] {
            navigator.push(new Screen);
            navigator.pop();
        };
        coverAndUncover();
        QTRY_COMPARE(harness.starts, 1);
        QVERIFY(harness.shownAtStart);
        coverAndUncover();
        QVERIFY(harness.screen->isVisible());
        // A second start queued by the last uncovering would run here and make the count two.
        QCoreApplication::processEvents();
        QCOMPARE(harness.starts, 1);
    }

    void startDoesNotRunWhenTheScreenIsRemovedBeforeTheTurn()
    {
        FirstFrameHarness harness;
        harness.navigator.show();
        harness.navigator.push(harness.screen);
        // Comes in the same turn as the push, before the start is due.
        harness.navigator.removeAllAndPush(new Screen);
        // Waiting for the deletion also turns the event loop, so a start still queued would have
        // run before the count is checked.
        QTRY_VERIFY(!harness.screen);
        QCOMPARE(harness.starts, 0);
    }

    // Timed from the first painted frame: not at the show, once after the paint, and never again.
    void paintedStartRunsOnceAfterTheFirstPaint()
    {
        corvane::test::NoRoutes routes;
        Navigator navigator{routes};
        navigator.show();
        auto* screen = new Screen;
        int starts = 0;
        corvane::runAfterFirstPaint(*screen, [&starts] { ++starts; });
        navigator.push(screen);
        // Delivers queued calls but no paint events: a start queued by the show would run here,
        // ahead of the first paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(starts, 0);
        QTRY_COMPARE(starts, 1);
        // Paints a second time at once; the count must stay at one.
        screen->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(starts, 1);
    }

    void guardAfterAWait_data()
    {
        QTest::addColumn<bool>("withOwner");
        QTest::addColumn<bool>("removeScreen");
        QTest::addColumn<bool>("deleteScreen");
        QTest::addColumn<bool>("deleteOwner");
        QTest::addColumn<bool>("expectedShown");
        QTest::newRow("screen shown throughout") << false << false << false << false << true;
        QTest::newRow("screen and owner throughout") << true << false << false << false << true;
        // This row does not wait for the deletion, so the guard has to go by the removal, not by
        // the object being gone.
        QTest::newRow("screen removed") << false << true << false << false << false;
        QTest::newRow("screen removed and deleted") << true << true << true << false << false;
        // The screen stays on the navigator here, so the owner's end alone turns the guard false.
        QTest::newRow("owner deleted, screen still shown") << true << false << false << true << false;
    }

    void guardAfterAWait()
    {
        QFETCH(bool, withOwner);
        QFETCH(bool, removeScreen);
        QFETCH(bool, deleteScreen);
        QFETCH(bool, deleteOwner);
        QFETCH(bool, expectedShown);
        corvane::test::NoRoutes routes;
        Navigator navigator(routes);
        const QPointer<Screen> screen = new Screen;
        navigator.push(screen);
        auto owner = withOwner ? std::make_unique<QObject>() : nullptr;
        Wake wake;
        std::optional<bool> shownAfter;
        // Runs as far as the wait, so the guard is made while the screen is shown and before the
        // steps below change anything.
        auto task = recordShownAfterWait(screen, owner.get(), wake, shownAfter);

        if (removeScreen)
            navigator.removeAllAndPush(new Screen);
        if (deleteScreen)
            QTRY_VERIFY(!screen);
        if (deleteOwner)
            owner.reset();
        // Waiting for the deletion may have turned the event loop; the coroutine must still be
        // waiting for its signal.
        QVERIFY(!shownAfter);
        emit wake.now();
        QTRY_VERIFY(shownAfter);
        QCOMPARE(*shownAfter, expectedShown);
    }
};

QTEST_MAIN(TestShownGuard)
#include "tst_shown_guard.moc"
