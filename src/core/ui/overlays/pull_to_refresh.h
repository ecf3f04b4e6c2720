#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class QAbstractScrollArea;
class QMouseEvent;
class QWheelEvent;

namespace corvane {

class PullIndicator;

// Lets a scroll area be pulled down past its top to ask for a refresh: by dragging its page down
// with the mouse (touch arrives as mouse events) beyond dragThreshold, or by scrolling up with a
// wheel or touchpad by overscrollThreshold pixels more while already at the top (two notches of a
// usual wheel: one notch, which a user gives by habit at the top, does not reload). An indicator in the
// accent colour grows over the top of the area with the pull.
class PullToRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr int dragThreshold = 80;
    static constexpr int overscrollThreshold = 120;
    // Wheel travel gathered at the top is forgotten after a pause this long.
    static constexpr std::chrono::milliseconds gatherPause{350};

    // Watches the viewport of `area`, which owns the result.
    PullToRefresh(QAbstractScrollArea* area, const QColor& accent);

    // How far the present pull or over-scroll has come towards a refresh, from 0 to 1.
    [[nodiscard]] qreal progress() const { return progress_; }

signals:
    void refreshRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool atTop() const;
    [[nodiscard]] qreal upwardPixels(const QWheelEvent& event) const;
    void handleMouse(const QMouseEvent& event);
    void handleWheel(const QWheelEvent& event);
    void forgetWheel();
    void showProgress(qreal progress);
    void finish(bool refresh);

    QAbstractScrollArea* area_;
    PullIndicator* indicator_;
    qreal progress_ = 0;
    // Where a drag that began at the top started, in global coordinates.
    std::optional<qreal> dragStartY_;
    qreal dragDistance_ = 0;
    qreal gatheredWheel_ = 0;
    quint64 lastWheelAt_ = 0;
    // Set while a wheel stream that came up from below the top goes on: merely arriving at the
    // top is not an over-scroll.
    bool wheelCameFromBelow_ = false;
    // Takes the indicator of a paused over-scroll away.
    QTimer wheelIdle_;
};

} // namespace corvane
