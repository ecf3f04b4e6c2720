/*
 * Draws the slanted light and its halo once into a pixmap, then sweeps by copying that picture to
 * new places. setProgress compares the picture's place before and after and repaints the union of
 * both areas; paintEvent copies the picture directly between the rounded ends, and over an end
 * first cuts it to the control's shape in a scratch image. The picture's place and size are
 * computed in whole device pixels, and both kept images are redrawn when their pixel size or the
 * pixel ratio changes.
 */
#include "features/auth/presentation/card/shimmer_band.h"

#include "core/ui/effects/alpha_mask.h"
#include "core/ui/effects/gaussian_blur.h"
#include "core/ui/effects/paint_by_rect.h"
#include "core/ui/effects/soft_shadow.h"
#include "features/auth/presentation/login_style.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace corvane {
namespace {

qreal haloMargin(const ShimmerStyle& st)
{
    // A Gaussian has all but faded out three sigmas from the edge, so this margin holds the halo
    // without a visible cut.
    return std::ceil(3 * sigmaForBlurRadius(st.halo.blurRadius));
}

QSizeF bandSize(const ShimmerStyle& st, QSizeF control)
{
    return {control.width() * st.widthShare, control.height() * st.heightShare};
}

qreal snapped(qreal value, qreal dpr)
{
    // Rounds to the device pixel grid: 10.3 at a ratio of 1.5 is 15.45 device pixels, which
    // becomes 15, or 10.0 logical.
    return std::round(value * dpr) / dpr;
}

} // namespace

// The style is kept by reference, so it must outlive the band.
ShimmerBand::ShimmerBand(const ShimmerStyle& st, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), st_(st), cornerRadius_(cornerRadius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

QRectF ShimmerBand::boxFor(const ShimmerStyle& st, QSizeF control, qreal s)
{
    const QSizeF band = bandSize(st, control);
    // Alignment x runs from -1.6 to 1.6: the band's box starts left of the control and ends right of it.
    const qreal alignment = 3.2 * s - 1.6;
    // For a control 300 wide and a band 60 wide, half the free space is 120: s = 0 gives left =
    // -72 (right edge at -12), s = 0.5 gives 120, the centre, and s = 1 gives 312. The box clears
    // the control at both ends only while widthShare is at most 3/13, about 0.23.
    const qreal left = (control.width() - band.width()) / 2 * (1 + alignment);
    return {QPointF(left, (control.height() - band.height()) / 2), band};
}

void ShimmerBand::setProgress(qreal s)
{
    // Place and area have to be taken before progress_ changes, since both are computed from it.
    const QPointF before = pictureTopLeft();
    const QRect beforeArea = paintedArea();
    progress_ = s;
    // A step too small to reach the next device pixel needs no repaint. Progress is stored even
    // while hidden, so the band reappears at the right place.
    if (!isVisible() || pictureTopLeft() == before)
        return;
    // The old area is included so that the band is erased where it was; parts outside the control
    // are dropped.
    const QRect dirty = (beforeArea | paintedArea()) & rect();
    if (!dirty.isEmpty())
        update(dirty);
}

QSizeF ShimmerBand::pictureSize() const
{
    const QSizeF band = bandSize(st_, size());
    const qreal margin = haloMargin(st_);
    const qreal width = band.width() + 2 * margin;
    const qreal height = band.height() + 2 * margin;
    const qreal cos = std::abs(std::cos(st_.slantRadians));
    const qreal sin = std::abs(std::sin(st_.slantRadians));
    const qreal dpr = devicePixelRatioF();
    // The bounding box of the turned rectangle, rounded up to device pixels. A 100 × 40 band with
    // margins, slanted by 30°, needs 86.6 + 20 = 106.6 by 50 + 34.6 = 84.6, so 107 × 85 at a ratio
    // of 1.
    return {std::ceil((width * cos + height * sin) * dpr) / dpr, std::ceil((width * sin + height * cos) * dpr) / dpr};
}

QPointF ShimmerBand::pictureTopLeft() const
{
    const QSizeF picture = pictureSize();
    const QPointF corner = box().center() - QPointF(picture.width() / 2, picture.height() / 2);
    const qreal dpr = devicePixelRatioF();
    // Whole device pixels, so that the picture is copied, never resampled.
    return {snapped(corner.x(), dpr), snapped(corner.y(), dpr)};
}

QRect ShimmerBand::paintedArea() const
{
    return QRectF(pictureTopLeft(), pictureSize()).toAlignedRect();
}

const QPixmap& ShimmerBand::picture()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (pictureSize() * dpr).toSize();
    // Progress plays no part in this test: the picture holds the band alone, and its place is
    // chosen when it is copied.
    if (picture_.size() == pixels && picture_.devicePixelRatio() == dpr)
        return picture_;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QSizeF logical = pictureSize();
        // Moves the origin to the picture's centre, so that the band turns about its own middle,
        // the point pictureTopLeft() aligns with the centre of box().
        painter.translate(logical.width() / 2, logical.height() / 2);
        painter.rotate(st_.slantRadians * 180 / std::numbers::pi);
        const QSizeF band = bandSize(st_, size());
        const QRectF shape(QPointF(-band.width() / 2, -band.height() / 2), band);
        paintSoftShadow(painter, shape, 0, st_.halo);
        QLinearGradient light(shape.topLeft(), shape.bottomLeft());
        light.setColorAt(0.0, st_.lightClear);
        light.setColorAt(0.5, st_.lightPeak);
        light.setColorAt(1.0, st_.lightClear);
        painter.fillRect(shape, light);
    }
    picture_ = QPixmap::fromImage(image);
    return picture_;
}

const QImage& ShimmerBand::shape()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (shape_.size() == pixels && shape_.devicePixelRatio() == dpr)
        return shape_;
    shape_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    shape_.setDevicePixelRatio(dpr);
    shape_.fill(Qt::transparent);
    QPainter painter(&shape_);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
    painter.fillPath(rounded, Qt::white);
    return shape_;
}

void ShimmerBand::paintEvent(QPaintEvent* event)
{
    const QRect area = paintedArea() & rect();
    // While the band is wholly off the control, area is empty and intersects nothing, so the paint
    // ends here.
    if (!event->rect().intersects(area))
        return;
    QPainter painter(this);
    const int corner = int(std::ceil(cornerRadius_));
    // QRect::right() is the last pixel inside, hence the strict comparison: with width 300 and
    // corner 14, the band may span pixels 14 to 285.
    if (area.left() >= corner && area.right() < width() - corner) {
        // Between the rounded ends the control's own rect clips the band as its shape does.
        paintByRect(painter, event->region(), [&](const QRect&) { painter.drawPixmap(pictureTopLeft(), picture()); });
        return;
    }
    // Over a rounded end: the band's part inside the control, cut to its shape.
    const qreal dpr = devicePixelRatioF();
    // Where the scratch image lies within the full shape, in device pixels, so that the cut lines
    // up with the control's corners.
    const QPoint origin = (QPointF(area.topLeft()) * dpr).toPoint();
    QImage part((QSizeF(area.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    part.setDevicePixelRatio(dpr);
    part.fill(Qt::transparent);
    {
        QPainter onto(&part);
        onto.drawPixmap(pictureTopLeft() - QPointF(area.topLeft()), picture());
    }
    keepWithin(part, shape(), origin);
    paintByRect(painter, event->region(), [&](const QRect&) { painter.drawImage(QPointF(area.topLeft()), part); });
}

} // namespace corvane
