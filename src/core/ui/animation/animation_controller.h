#pragma once

#include <QObject>

#include <chrono>

class QWidget;

namespace corvane {

class AnimationDriver;

// A value from 0 to 1 that moves over a duration, computed from the time since it started. It
// belongs to the widget that animates (its QObject parent) and stops when that widget goes away.
// Listeners repaint from ticked(), invalidating only what moved.
class AnimationController : public QObject {
    Q_OBJECT
public:
    AnimationController(QWidget* owner, std::chrono::milliseconds duration);
    ~AnimationController() override;

    // From 0 to 1 once, then holds 1.
    void forward();
    // From 0 to 1, then again from 0.
    void repeat();
    // From 0 to 1 and back to 0, each way taking the duration.
    void repeatWithReverse();
    // Holds the present value.
    void stop();

    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] bool isAnimating() const { return driver_ != nullptr; }
    [[nodiscard]] std::chrono::milliseconds duration() const { return duration_; }
    // Set it before a start: a run in progress would jump to the new duration's value.
    void setDuration(std::chrono::milliseconds duration);

signals:
    // Once a frame while running, after the value moved.
    void ticked();

private:
    friend class AnimationDriver;
    enum class Mode { forward, repeat, repeatWithReverse };

    void start(Mode mode);
    void advance(std::chrono::nanoseconds now);

    QWidget* owner_;
    std::chrono::milliseconds duration_;
    Mode mode_ = Mode::forward;
    std::chrono::nanoseconds startedAt_{};
    double value_ = 0;
    // The driver this runs on, null while stopped; resolved at each start, so that a widget made
    // before it went into its window runs on that window's driver.
    AnimationDriver* driver_ = nullptr;
};

} // namespace corvane
