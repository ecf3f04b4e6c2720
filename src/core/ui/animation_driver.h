#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

class QWidget;

namespace corvane {

class AnimationController;

// Runs every animation of one window from a single frame timer, which runs only while something
// animates: an idle window does no work. Progress comes from the clock, never from counting
// frames, so a late frame lands where the animation should be by then.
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
    [[nodiscard]] bool isTicking() const { return timer_.isActive(); }

private:
    friend class AnimationController;

    explicit AnimationDriver(QWidget* window);
    void add(AnimationController* controller);
    void remove(AnimationController* controller);

    Clock clock_;
    QTimer timer_;
    std::vector<AnimationController*> running_;
};

} // namespace corvane
