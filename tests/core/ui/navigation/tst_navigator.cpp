/*
 * Drives a Navigator through push, pop, replace and removeAllAndPush, and through its own
 * destruction, checking which screen is on top, how deep the stack is and when screens learn that
 * they were let go. Probe screens add to a counter kept in the test, so a removal can be read
 * after the probe is deleted. Waiting is done in a coroutine that sets a flag, and the event loop
 * is turned between steps to catch a flag set too early.
 */
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/screen.h"
#include "core/ui/navigation/shown_guard.h"
#include "core/ui/no_routes.h"

#include <QCoroTask>
#include <QPointer>
#include <QTest>

#include <memory>

using corvane::Navigator;
using corvane::Screen;

namespace {

corvane::test::NoRoutes noRoutes;

// A screen that records when the navigator let it go.
class ProbeScreen : public Screen {
public:
    explicit ProbeScreen(int* removals) : removals_(removals) {}

protected:
    void onRemoved() override { ++*removals_; }

private:
    int* removals_;
};

// A coroutine of its own, not a lambda: a lambda's captures would die before the wait ends.
QCoro::Task<> pushAndRecordRemoval(Navigator& navigator, Screen* screen, bool& removed)
{
    co_await navigator.pushAndWait(screen);
    // Touches only the flag: the navigator may already be destroyed when the wait ends, as one
    // case below arranges.
    removed = true;
}

} // namespace

class TestNavigator : public QObject {
    Q_OBJECT
private slots:
    void replacePutsTheNewScreenOnTopAndReleasesTheOld()
    {
        Navigator navigator(noRoutes);
        int removals = 0;
        auto* first = new ProbeScreen(&removals);
        navigator.push(first);
        QPointer<Screen> firstGuard(first);
        const corvane::ShownGuard firstShown(first);
        auto* second = new ProbeScreen(&removals);
        navigator.replace(second);

        QCOMPARE(navigator.currentScreen(), second);
        QCOMPARE(navigator.depth(), 1);
        QVERIFY(second->isShown());
        QCOMPARE(second->navigator(), &navigator);
        // Released at once, deleted later: a wait that resumes in between sees it is no longer shown.
        QVERIFY(firstGuard);
        QVERIFY(!firstShown);
        // One removal for the first screen; the second is still on the navigator.
        QCOMPARE(removals, 1);
        QTRY_VERIFY(!firstGuard);
    }

    void removeAllAndPushLeavesOnlyTheNewScreen()
    {
        Navigator navigator(noRoutes);
        int removals = 0;
        auto* a = new ProbeScreen(&removals);
        auto* b = new ProbeScreen(&removals);
        navigator.push(a);
        navigator.push(b);
        QCOMPARE(navigator.depth(), 2);
        auto* start = new ProbeScreen(&removals);
        navigator.removeAllAndPush(start);

        QCOMPARE(navigator.depth(), 1);
        QCOMPARE(navigator.currentScreen(), start);
        QVERIFY(!a->isShown());
        QVERIFY(!b->isShown());
        // Counts the covered screen as well as the one on top; the new one would make it three.
        QCOMPARE(removals, 2);
    }

    void pushAndWaitCompletesWhenThePushedScreenIsPopped()
    {
        Navigator navigator(noRoutes);
        int removals = 0;
        navigator.push(new ProbeScreen(&removals));
        auto* pushed = new ProbeScreen(&removals);
        bool done = false;
        // The coroutine runs at once as far as its wait, so the screen is already pushed on the
        // next line.
        auto waiting = pushAndRecordRemoval(navigator, pushed, done);
        QCOMPARE(navigator.currentScreen(), pushed);
        QCoreApplication::processEvents();
        QVERIFY(!done);
        // Another screen pushed and popped above it does not end the wait.
        auto* above = new ProbeScreen(&removals);
        navigator.push(above);
        navigator.pop();
        QCoreApplication::processEvents();
        QVERIFY(!done);
        // This pop takes `pushed` itself, leaving the first screen alone on the stack.
        navigator.pop();
        QTRY_VERIFY(done);
        QCOMPARE(navigator.depth(), 1);
    }

    void pushAndWaitCompletesWhenTheNavigatorGoesAway()
    {
        auto navigator = std::make_unique<Navigator>(noRoutes);
        int removals = 0;
        bool done = false;
        auto waiting = pushAndRecordRemoval(*navigator, new ProbeScreen(&removals), done);
        QCoreApplication::processEvents();
        QVERIFY(!done);
        navigator.reset();
        // The coroutine may resume on a later turn of the event loop, so this waits for the flag.
        QTRY_VERIFY(done);
        QCOMPARE(removals, 1);
    }

    void screensAreToldWhenTheNavigatorGoesAway()
    {
        int removals = 0;
        {
            Navigator navigator(noRoutes);
            navigator.push(new ProbeScreen(&removals));
            navigator.push(new ProbeScreen(&removals));
        }
        // The second push covered the first screen, so two shows that a covered screen is told
        // too.
        QCOMPARE(removals, 2);
    }

    void ofFindsTheEnclosingNavigator()
    {
        Navigator navigator(noRoutes);
        int removals = 0;
        auto* screen = new ProbeScreen(&removals);
        // Put into the screen before the push, when no navigator encloses either of them.
        auto* inner = new QWidget(screen);
        navigator.push(screen);
        QCOMPARE(Navigator::of(inner), &navigator);
        QWidget loose;
        QCOMPARE(Navigator::of(&loose), nullptr);
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
