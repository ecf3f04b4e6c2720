#include "core/ui/overlays/pull_to_refresh.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/icons.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace corvane {
namespace {
constexpr int indicatorEdge = 48;
constexpr int smallestDisc = 18;
// How far the indicator travels down from the top edge as the pull completes.
constexpr int indicatorTravel = 28;
constexpr qreal arcWidth = 2.5;
constexpr int glyphSize = 18;
} // namespace

// The disc over the top of the area: it slides in and grows with the pull, its ring filling up
// to a full circle when letting go would refresh.
class PullIndicator : public QWidget {
public:
    PullIndicator(QWidget* parent, const QColor& accent) : QWidget(parent), accent_(accent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(indicatorEdge, indicatorEdge);
        hide();
    }

    void setProgress(qreal progress)
    {
        progress_ = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal diameter = smallestDisc + (indicatorEdge - 2 - smallestDisc) * progress_;
        QRectF disc(0, 0, diameter, diameter);
        disc.moveCenter(QRectF(rect()).center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(0.35 + 0.65 * progress_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(CorvaneTheme::dark.colorScheme.surfaceContainerHigh);
        painter.drawEllipse(disc);
        const QRectF ring = disc.adjusted(arcWidth, arcWidth, -arcWidth, -arcWidth);
        painter.setPen(QPen(withOpacity(accent_, 0.25), arcWidth));
        painter.drawEllipse(ring);
        painter.setPen(QPen(accent_, arcWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock.
        painter.drawArc(ring, 90 * 16, -qRound(360 * 16 * progress_));
        Icons::paint(painter, disc, Glyph{Icon::refresh}, accent_,
                     std::max(8, qRound(glyphSize * diameter / indicatorEdge)));
    }

private:
    QColor accent_;
    qreal progress_ = 0;
};

PullToRefresh::PullToRefresh(QAbstractScrollArea* area, const QColor& accent)
    : QObject(area), area_(area), indicator_(new PullIndicator(area, accent))
{
    area_->viewport()->installEventFilter(this);
    wheelIdle_.setSingleShot(true);
    wheelIdle_.setInterval(gatherPause);
    connect(&wheelIdle_, &QTimer::timeout, this, [this] {
        if (!dragStartY_)
            showProgress(0);
    });
}

qreal PullToRefresh::upwardPixels(const QWheelEvent& event) const
{
    // A touchpad reports pixels; a wheel only its angle, 120 eighths of a degree a notch, which
    // scrolls the area by its lines per notch: a notch counts the distance it would scroll.
    if (!event.pixelDelta().isNull())
        return event.pixelDelta().y();
    constexpr qreal eighthsPerNotch = 120;
    const qreal pixelsPerNotch = QApplication::wheelScrollLines() * area_->verticalScrollBar()->singleStep();
    return event.angleDelta().y() / eighthsPerNotch * pixelsPerNotch;
}

bool PullToRefresh::atTop() const
{
    const QScrollBar* bar = area_->verticalScrollBar();
    return bar->value() <= bar->minimum();
}

bool PullToRefresh::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        handleMouse(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::Wheel:
        handleWheel(static_cast<const QWheelEvent&>(*event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PullToRefresh::handleMouse(const QMouseEvent& event)
{
    const qreal y = event.globalPosition().y();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (event.button() == Qt::LeftButton && atTop()) {
            dragStartY_ = y;
            dragDistance_ = 0;
        }
        break;
    case QEvent::MouseMove:
        if (dragStartY_ && (event.buttons() & Qt::LeftButton)) {
            dragDistance_ = std::max<qreal>(0, y - *dragStartY_);
            showProgress(std::min<qreal>(1, dragDistance_ / dragThreshold));
        }
        break;
    case QEvent::MouseButtonRelease:
        if (dragStartY_ && event.button() == Qt::LeftButton) {
            dragDistance_ = std::max<qreal>(0, y - *dragStartY_);
            dragStartY_.reset();
            finish(dragDistance_ >= dragThreshold);
        }
        break;
    default:
        break;
    }
}

void PullToRefresh::handleWheel(const QWheelEvent& event)
{
    // Momentum keeps coming after the fingers left the touchpad: it is not the user pushing on.
    if (event.phase() == Qt::ScrollMomentum)
        return;
    const qreal upward = upwardPixels(event);
    if (upward == 0)
        return;
    const bool paused = event.timestamp() - lastWheelAt_ > static_cast<quint64>(gatherPause.count());
    lastWheelAt_ = event.timestamp();
    if (paused || event.phase() == Qt::ScrollBegin)
        wheelCameFromBelow_ = false;
    if (upward < 0 || !atTop()) {
        wheelCameFromBelow_ = upward > 0;
        forgetWheel();
        return;
    }
    if (wheelCameFromBelow_)
        return;
    if (paused)
        gatheredWheel_ = 0;
    gatheredWheel_ += upward;
    if (gatheredWheel_ >= overscrollThreshold) {
        forgetWheel();
        finish(true);
        return;
    }
    showProgress(gatheredWheel_ / overscrollThreshold);
    wheelIdle_.start();
}

void PullToRefresh::forgetWheel()
{
    gatheredWheel_ = 0;
    wheelIdle_.stop();
    if (!dragStartY_)
        showProgress(0);
}

void PullToRefresh::showProgress(qreal progress)
{
    if (progress == progress_)
        return;
    progress_ = progress;
    indicator_->setVisible(progress_ > 0);
    if (progress_ <= 0)
        return;
    const QRect viewport = area_->viewport()->geometry();
    const int top = viewport.top() - indicatorEdge / 2 + qRound(progress_ * (indicatorEdge / 2 + indicatorTravel));
    indicator_->move(viewport.center().x() - indicatorEdge / 2, top);
    indicator_->raise();
    indicator_->setProgress(progress_);
}

void PullToRefresh::finish(bool refresh)
{
    showProgress(0);
    if (refresh)
        emit refreshRequested();
}

} // namespace corvane
