/*
 * Runs controllers and transitions on a clock set by hand: frameAt() moves the time and makes the
 * window's driver tick, the driver advances what is running on it, and the tests read the values
 * and count the ticks. Values follow from the time elapsed since the start and not from the number
 * of frames, so a test can jump straight to the moment it cares about. Each test gets a new
 * window, owner widget and clock from init(). One test uses a second window to try the real timer.
 */
#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/animation/implicit_transition.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using corvane::AnimationController;
using corvane::AnimationDriver;
using corvane::ImplicitTransition;
using namespace std::chrono_literals;

namespace {
// With a run of one second the expected value can be read off the time: 250 ms is 0.25.
constexpr auto second = 1000ms;

// Any mode other than "forward" and "repeat" runs there and back, which is what the rows call
// "reverse".
void start(AnimationController& controller, const QString& mode)
{
    if (mode == QLatin1String("forward"))
        controller.forward();
    else if (mode == QLatin1String("repeat"))
        controller.repeat();
    else
        controller.repeatWithReverse();
}
} // namespace

// Every case runs in a window whose driver reads a clock the test sets.
class TestAnimation : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each row of a table, so time starts at zero every time. The window
    // has to be shown, since a driver does not tick for a window that is off screen.
    void init()
    {
        window_ = std::make_unique<QWidget>();
        owner_ = new QWidget(window_.get());
        window_->show();
        now_ = 0ms;
        // The clock reads now_ at each call, so changing the member is enough to move time.
        driver().setClock([this] { return std::chrono::nanoseconds(now_); });
    }

    void cleanup() { window_.reset(); }

    void controllerValueFollowsElapsedTime_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<int>>("frames");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("animating");
        QTest::addColumn<int>("ticks");

        QTest::newRow("forward midway") << "forward" << QList<int>{250} << 0.25 << true << 1;
        QTest::newRow("forward reaches one") << "forward" << QList<int>{1000} << 1.0 << false << 1;
        // 600 ms gives 0.6, 1200 ms is held at 1.0 and ends the run, and the frame at 3000 ms
        // finds nothing to advance: two ticks from three frames.
        QTest::newRow("forward holds one") << "forward" << QList<int>{600, 1200, 3000} << 1.0 << false << 2;
        QTest::newRow("forward after a dropped frame") << "forward" << QList<int>{16, 33, 700} << 0.7 << true << 3;
        QTest::newRow("repeat rises") << "repeat" << QList<int>{400} << 0.4 << true << 1;
        QTest::newRow("repeat starts again at zero") << "repeat" << QList<int>{1000} << 0.0 << true << 1;
        QTest::newRow("repeat second period") << "repeat" << QList<int>{500, 1750} << 0.75 << true << 2;
        // 5300 ms is five whole periods and 300 ms, hence 0.3. The periods missed in the stall are
        // not made up for with extra ticks.
        QTest::newRow("repeat after a long stall") << "repeat" << QList<int>{16, 5300} << 0.3 << true << 2;
        QTest::newRow("reverse out") << "reverse" << QList<int>{250} << 0.25 << true << 1;
        QTest::newRow("reverse turns at one") << "reverse" << QList<int>{1000} << 1.0 << true << 1;
        QTest::newRow("reverse back") << "reverse" << QList<int>{1250} << 0.75 << true << 1;
        QTest::newRow("reverse period ends at zero") << "reverse" << QList<int>{2000} << 0.0 << true << 1;
        QTest::newRow("reverse second period") << "reverse" << QList<int>{1000, 2400} << 0.4 << true << 2;
        // A period there and back lasts 2000 ms. 3600 ms is 1600 ms into the second one, 600 ms
        // past the turn, so the value has come down to 0.4.
        QTest::newRow("reverse after a dropped frame") << "reverse" << QList<int>{16, 3600} << 0.4 << true << 2;
    }

    void controllerValueFollowsElapsedTime()
    {
        QFETCH(QString, mode);
        QFETCH(QList<int>, frames);
        QFETCH(double, value);
        QFETCH(bool, animating);
        QFETCH(int, ticks);

        // Deleting an owner deletes its controllers too, so one on the stack has to be gone before
        // cleanup() drops the window. Leaving the test function sees to that.
        AnimationController controller(owner_, second);
        QSignalSpy ticked(&controller, &AnimationController::ticked);
        start(controller, mode);
        // Starting sets the value at once, before any frame.
        QCOMPARE(controller.value(), 0.0);
        for (int frame : frames)
            frameAt(std::chrono::milliseconds(frame));

        QVERIFY(qAbs(controller.value() - value) < 1e-9);
        QCOMPARE(controller.isAnimating(), animating);
        QCOMPARE(driver().isTicking(), animating);
        // Once a frame while running, and none after a forward run ends.
        QCOMPARE(ticked.size(), ticks);
    }

    void startingAgainRestartsFromZero()
    {
        AnimationController controller(owner_, second);
        controller.forward();
        frameAt(1000ms);
        QCOMPARE(controller.value(), 1.0);
        // The clock stands at 1000 ms here, so the new run counts from there and the frame at 1300
        // ms gives 0.3. After stop() the value stays where it was.
        controller.repeat();
        QCOMPARE(controller.value(), 0.0);
        frameAt(1300ms);
        QVERIFY(qAbs(controller.value() - 0.3) < 1e-9);
        controller.stop();
        frameAt(1500ms);
        QVERIFY(qAbs(controller.value() - 0.3) < 1e-9);
    }

    void driverTicksOnlyWhileSomethingRuns()
    {
        AnimationController once(owner_, second);
        AnimationController loop(owner_, second);
        QVERIFY(!driver().isTicking());
        once.forward();
        loop.repeatWithReverse();
        QVERIFY(driver().isTicking());
        // One frame ends the forward run while the loop is only at its turn, so the shared driver
        // has to keep ticking until the loop is stopped as well.
        frameAt(1000ms);
        QVERIFY(!once.isAnimating());
        QVERIFY(driver().isTicking());
        loop.stop();
        QVERIFY(!driver().isTicking());
    }

    void timerDrivesFramesOnTheRealClock()
    {
        // Has a window of its own because the driver of window_ reads the clock set by hand, which
        // would stand still here.
        QWidget steadyWindow;
        steadyWindow.show();
        AnimationController loop(&steadyWindow, second);
        QSignalSpy ticks(&loop, &AnimationController::ticked);
        loop.repeat();
        QVERIFY(ticks.wait(1000));
        QVERIFY(loop.value() > 0);
        loop.stop();
        QVERIFY(!AnimationDriver::of(&steadyWindow).isTicking());
    }

    void releasedMidRunLeavesTheDriverIdle_data()
    {
        QTest::addColumn<bool>("withItsOwner");
        QTest::newRow("controller deleted") << false;
        QTest::newRow("owner widget deleted") << true;
    }

    void releasedMidRunLeavesTheDriverIdle()
    {
        QFETCH(bool, withItsOwner);
        // The QPointer turns null whichever way the controller is deleted, so one check serves
        // both rows.
        QPointer<AnimationController> controller = new AnimationController(owner_, second);
        controller->repeat();
        frameAt(300ms);
        // A deleted child leaves its parent's list, so cleanup() does not delete owner_ again, and
        // init() sets the pointer anew before the next row.
        if (withItsOwner)
            delete owner_;
        else
            delete controller.data();
        QVERIFY(!controller);
        QVERIFY(!driver().isTicking());
        frameAt(600ms); // nothing left to advance
    }

    void aListenerMayDeleteAnotherControllerDuringAFrame()
    {
        AnimationController first(owner_, second);
        auto* doomed = new AnimationController(owner_, second);
        QSignalSpy doomedTicks(doomed, &AnimationController::ticked);
        // The controller started first is advanced first, so its listener deletes the other one in
        // the middle of the frame, before its turn. Run one frame only: a second would delete the
        // same pointer again.
        connect(&first, &AnimationController::ticked, this, [doomed] { delete doomed; });
        first.repeat();
        doomed->repeat();
        frameAt(100ms);
        QCOMPARE(doomedTicks.size(), 0);
        QVERIFY(first.isAnimating());
        first.stop();
        QVERIFY(!driver().isTicking());
    }

    // A widget made before it went into its window animates on that window's driver; when the
    // window it ran in goes first, its animation stops and starts on its next window's driver.
    void runsOnTheDriverOfTheWindowItIsInWhenItStarts()
    {
        auto* late = new QWidget;
        // Made while the widget has no window, so a driver looked up in the constructor would be
        // the wrong one; it has to be found when the run starts.
        auto* controller = new AnimationController(late, second);
        late->setParent(window_.get());
        controller->repeat();
        QVERIFY(driver().isTicking());
        QVERIFY(!late->findChild<AnimationDriver*>());

        // Without a parent the widget is a window again and no longer belongs to window_, so the
        // pointer below takes it over before window_ is destroyed. The controller is still running
        // on the old window's driver at that point.
        late->setParent(nullptr);
        const std::unique_ptr<QWidget> lateWindow(late);
        late->show();
        window_.reset();
        QVERIFY(!controller->isAnimating());
        controller->repeat();
        QVERIFY(controller->isAnimating());
        QVERIFY(AnimationDriver::of(late).isTicking());
    }

    // A tree built before it goes into its window starts its animations on a driver of its own;
    // put in, they run on the window's driver and clock, counting from their arrival.
    void animationsStartedBeforeTheTreeIsPlacedMoveToItsWindow()
    {
        auto* tree = new QWidget;
        auto* leaf = new QWidget(tree);
        AnimationController loop(leaf, second);
        loop.repeat();
        QVERIFY(loop.isAnimating());
        QVERIFY(!AnimationDriver::of(tree).isTicking()); // off screen: no frames

        // The window's clock shows 5000 ms when the tree arrives, and the frame 250 ms later gives
        // 0.25.
        now_ = 5000ms;
        tree->setParent(window_.get());
        QVERIFY(driver().isAnimating());
        QVERIFY(driver().isTicking());
        frameAt(5000ms + 250ms);
        QVERIFY(qAbs(loop.value() - 0.25) < 1e-9);
        loop.stop();
        QVERIFY(!driver().isTicking());
        QCoreApplication::processEvents(); // the stray driver goes
        QVERIFY(!tree->findChild<AnimationDriver*>(QString(), Qt::FindDirectChildrenOnly));
    }

    void framesStopWhileTheWindowIsHiddenOrMinimised()
    {
        AnimationController loop(owner_, second);
        loop.repeat();
        QVERIFY(driver().isTicking());
        window_->hide();
        // Ticking and animating are separate states: a hidden window gets no frames, but its
        // animation stays registered and its time runs on.
        QVERIFY(!driver().isTicking());
        QVERIFY(driver().isAnimating());
        now_ = 400ms;
        // No frameAt() follows, so showing the window must itself bring the value up to date: 400
        // ms of a second is 0.4.
        window_->show();
        QVERIFY(driver().isTicking());
        // Back on screen the first frame shows where the animation is by now.
        QVERIFY(qAbs(loop.value() - 0.4) < 1e-9);
        window_->setWindowState(Qt::WindowMinimized);
        QVERIFY(!driver().isTicking());
        window_->setWindowState(Qt::WindowNoState);
        QVERIFY(driver().isTicking());
    }

    void transitionRetargetedMidFlightStartsFromWhereItIs()
    {
        ImplicitTransition transition(owner_, 0, second, corvane::Curves::linear);
        transition.setTarget(100);
        frameAt(500ms);
        QVERIFY(qAbs(transition.value() - 50) < 1e-6);

        // The glide starts over from 50 and takes the full second again: 250 ms later a quarter of
        // the way is done, 50 - 12.5 = 37.5, and it ends at 1500 ms.
        transition.setTarget(0);
        QVERIFY(qAbs(transition.value() - 50) < 1e-6);
        frameAt(750ms);
        QVERIFY(qAbs(transition.value() - 37.5) < 1e-6);
        frameAt(1500ms);
        QCOMPARE(transition.value(), 0.0);
        QVERIFY(!transition.isAnimating());
        QVERIFY(!driver().isTicking());
    }

    void transitionFollowsItsCurve()
    {
        ImplicitTransition transition(owner_, 10, second, corvane::Curves::easeOut);
        QSignalSpy ticks(&transition.progress(), &AnimationController::ticked);
        transition.setTarget(20);
        frameAt(250ms);
        // The curve's height at a quarter is 0.3781381308, and 10 + 10 times that is 13.781381308.
        QVERIFY(qAbs(transition.value() - 13.781381308) < 1e-6);
        QCOMPARE(ticks.size(), 1);
    }

    void transitionToItsOwnTargetKeepsGoing()
    {
        ImplicitTransition transition(owner_, 0, second, corvane::Curves::linear);
        QVERIFY(!transition.isAnimating());
        transition.setTarget(100);
        frameAt(500ms);
        // Must not restart the glide. A restart from 50 over a new second would stand at 75 at
        // 1000 ms and still be running.
        transition.setTarget(100);
        frameAt(1000ms);
        QCOMPARE(transition.value(), 100.0);
        QVERIFY(!transition.isAnimating());
    }

    // The duration that holds after a change is the one its glide takes.
    void transitionGlidesOverTheDurationGivenWithItsTarget()
    {
        ImplicitTransition transition(owner_, 0, second, corvane::Curves::linear);
        // The duration given here replaces the one from the constructor: 325 of 650 ms is half
        // way. The way back starts from 0.5 and takes 260 ms, so 130 ms later it stands at 0.25.
        transition.setTarget(1, 650ms);
        frameAt(325ms);
        QVERIFY(qAbs(transition.value() - 0.5) < 1e-6);
        transition.setTarget(0, 260ms);
        frameAt(325ms + 130ms);
        QVERIFY(qAbs(transition.value() - 0.25) < 1e-6);
        frameAt(325ms + 260ms);
        QCOMPARE(transition.value(), 0.0);
    }

private:
    // Looked up at each call because the driver belongs to the current window. Call it only while
    // window_ exists.
    AnimationDriver& driver() { return AnimationDriver::of(window_.get()); }

    // The time has to be set before the tick, which reads it. Tests that count ticks on this clock
    // do not run the event loop, so the timer adds none of its own.
    void frameAt(std::chrono::milliseconds time)
    {
        now_ = time;
        driver().tick();
    }

    // Owns the window and, through it, owner_, which is a plain pointer for that reason.
    std::unique_ptr<QWidget> window_;
    QWidget* owner_ = nullptr;
    std::chrono::milliseconds now_{};
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestAnimation)
#include "tst_animation.moc"
