/*
 * Paints a bar whose look depends on one optional value: a fill from the left, or a moving segment
 * when there is none. The animation holds the segment's position, and its ticks just ask for a
 * repaint. Setting the value, showing and hiding each bring the animation into line.
 */
#include "core/ui/widgets/linear_progress_bar.h"

#include "core/theme/theme_palette.h"

#include <QPainter>

#include <algorithm>

namespace corvane {
namespace {
constexpr std::chrono::milliseconds sweepDuration{1400};
constexpr qreal trackOpacity = 0.22;
// The sweeping segment's length, as a share of the bar.
constexpr double segmentShare = 0.35;
} // namespace

LinearProgressBar::LinearProgressBar(std::optional<double> value, QWidget* parent)
    : QWidget(parent), sweep_(this, sweepDuration)
{
    setValue(value);
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&sweep_, &AnimationController::ticked, this, [this] { update(); });
}

void LinearProgressBar::setValue(std::optional<double> value)
{
    if (value)
        value = std::clamp(*value, 0.0, 1.0);
    value_ = value;
    sweepWhileIndeterminate();
    update();
}

QSize LinearProgressBar::sizeHint() const
{
    return {160, barHeight};
}

void LinearProgressBar::sweepWhileIndeterminate()
{
    if (!value_ && isVisible()) {
        // A running sweep is left alone, so setting no value again does not restart it.
        if (!sweep_.isAnimating())
            sweep_.repeat();
    } else {
        sweep_.stop();
    }
}

void LinearProgressBar::showEvent(QShowEvent* event)
{
    sweepWhileIndeterminate();
    QWidget::showEvent(event);
}

void LinearProgressBar::hideEvent(QHideEvent* event)
{
    // Stopped directly, since isVisible() can still be true here, as when the window is minimised.
    sweep_.stop();
    QWidget::hideEvent(event);
}

void LinearProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF track = rect();
    painter.fillRect(track, withOpacity(Theme::gold, trackOpacity));
    QRectF bar = track;
    if (value_) {
        bar.setWidth(track.width() * *value_);
    } else {
        // The segment enters from the left edge and leaves past the right one.
        const qreal length = track.width() * segmentShare;
        // The extra length lets the segment leave completely. At width 100 it is 35 long: a sweep
        // value of 0.5 puts it from 32.5 to 67.5, and 1 puts it from 100 to 135, where nothing is
        // left to draw.
        const qreal head = (track.width() + length) * sweep_.value();
        bar = QRectF(head - length, 0, length, track.height()).intersected(track);
    }
    painter.fillRect(bar, Theme::gold);
}

} // namespace corvane
