#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

class QEvent;
class QWidget;

namespace corvane {

class AnimationController;

// Runs every animation of one window from a single frame timer, which runs only while something
// animates and the window is on screen: an idle, hidden or minimised window does no work. Progress
// comes from the clock, never from counting frames, so a late frame lands where the animation
// should be by then. Animations started in a widget tree built before it is put into its window
// move over to that window's driver when it is put in, and count their time from then.
class AnimationDriver : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    ~AnimationDriver() override;

    // The driver of the widget's present window, made on first use and owned by that window.
    [[nodiscard]] static AnimationDriver& of(QWidget* widget);

    // Replaces the steady clock, so that tests step time instead of sleeping. Set it before
    // anything starts: running animations measure from the clock they started on.
    void setClock(Clock clock);
    [[nodiscard]] std::chrono::nanoseconds now() const;

    // Brings every running controller to the clock's present time; the timer calls it each frame.
    void tick();
    // Whether the frame timer runs.
    [[nodiscard]] bool isTicking() const { return timer_.isActive(); }
    // Whether anything runs here, on screen or not.
    [[nodiscard]] bool isAnimating() const { return !running_.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class AnimationController;

    explicit AnimationDriver(QWidget* window);
    void add(AnimationController* controller);
    void remove(AnimationController* controller);
    void updateTimer();
    // One frame: a tick, then the window's repaint of what it moved.
    void frame();
    [[nodiscard]] bool isOnScreen() const;
    // The window became part of another one: what runs here carries on there.
    void handOver();

    QWidget* window_;
    Clock clock_;
    QTimer timer_;
    std::vector<AnimationController*> running_;
};

} // namespace corvane
