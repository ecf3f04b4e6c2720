#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace corvane {

struct ShimmerStyle;

// A slanted band of light that sweeps across a rounded control, above everything in it. It covers
// its parent (which keeps it the parent's size), ignores the pointer and paints only the band,
// clipped to the parent's rounded shape, from a picture made once per size.
class ShimmerBand : public QWidget {
    Q_OBJECT
public:
    ShimmerBand(const ShimmerStyle& st, qreal cornerRadius, QWidget* parent);

    // Moves the band to sweep progress s: at 0 it lies wholly left of the control, at 1 wholly
    // right of it. Repaints only where the band was and is.
    void setProgress(qreal s);
    // The band's box before its slant, in the control's pixels.
    [[nodiscard]] QRectF box() const { return boxFor(st_, size(), progress_); }
    [[nodiscard]] static QRectF boxFor(const ShimmerStyle& st, QSizeF control, qreal s);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the band paints, slant and glow included, in whole pixels.
    [[nodiscard]] QRect paintedArea() const;
    [[nodiscard]] QPointF pictureTopLeft() const;
    [[nodiscard]] QSizeF pictureSize() const;
    const QPixmap& picture();
    // The control's rounded shape, opaque inside, to cut the band to near its ends.
    const QImage& shape();

    const ShimmerStyle& st_;
    qreal cornerRadius_;
    qreal progress_ = 0;
    QPixmap picture_;
    QImage shape_;
};

} // namespace corvane
