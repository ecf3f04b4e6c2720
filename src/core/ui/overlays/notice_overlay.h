#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

class QLabel;

namespace corvane {

// A short message floating at the bottom of `host`, above everything in it, that goes away by
// itself after its duration. A new message replaces the one showing and starts its own time.
// Clicks pass through.
class NoticeOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultDuration{4000};

    explicit NoticeOverlay(QWidget* host);
    // The notice overlay of `host`, made on first use.
    [[nodiscard]] static NoticeOverlay* of(QWidget* host);

    // `direction` lays the text out, for a text that reads right to left.
    void showNotice(const QString& text, Qt::LayoutDirection direction = Qt::LeftToRight);
    [[nodiscard]] bool isShowing() const { return !isHidden(); }
    [[nodiscard]] QString text() const;
    // The direction the shown text runs in.
    [[nodiscard]] Qt::LayoutDirection textDirection() const;

    // How long each message shown from now on stays.
    [[nodiscard]] std::chrono::milliseconds duration() const { return duration_; }
    void setDuration(std::chrono::milliseconds duration) { duration_ = duration; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QLabel* label_;
    QString text_;
    QTimer timer_;
    std::chrono::milliseconds duration_ = defaultDuration;
};

} // namespace corvane
