#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

class QLabel;

namespace corvane {

// A short message floating at the bottom of `host`, above everything in it, that goes away by
// itself. A new message replaces the one showing and starts its own time. Clicks pass through.
class NoticeOverlay : public QWidget {
    Q_OBJECT
public:
    explicit NoticeOverlay(QWidget* host);

    void showNotice(const QString& text, std::chrono::milliseconds duration);
    [[nodiscard]] bool isShowing() const { return !isHidden(); }
    [[nodiscard]] QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QLabel* label_;
    QTimer timer_;
};

} // namespace corvane
