#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

namespace corvane {

// Counts the time since the last keyboard or pointer input to one window: warns a minute before
// `limit` and tells when it has passed. It wakes only at those two moments, whatever the input.
class IdleWatch : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    // `limit` is at least two minutes. The clock is the monotonic one, counting through a suspend,
    // unless a test gives its own.
    IdleWatch(QWidget* window, std::chrono::minutes limit, Clock clock = {}, QObject* parent = nullptr);
    ~IdleWatch() override;

    // Counts from now, as input to the window does.
    void restart();
    // Looks at the clock: what the timer runs at each moment, and tests after moving their clock.
    void evaluate();

    [[nodiscard]] std::chrono::minutes limit() const { return limit_; }

    static constexpr std::chrono::minutes warningAhead{1};

signals:
    // A minute is left.
    void warningStarted();
    // Input came during the warning.
    void warningEnded();
    // The limit passed without input; the count starts again.
    void expired();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arm();
    void endWarning();

    QPointer<QWidget> window_;
    std::chrono::minutes limit_;
    Clock clock_;
    std::chrono::nanoseconds lastInput_{};
    bool warning_ = false;
    QTimer timer_;
};

} // namespace corvane
