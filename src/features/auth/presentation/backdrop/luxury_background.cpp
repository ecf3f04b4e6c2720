#include "features/auth/presentation/backdrop/luxury_background.h"

#include "features/auth/presentation/login_style.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

const QImage& picture()
{
    static const QImage image(QString::fromUtf8(LuxuryBackground::assetPath));
    return image;
}

// The part of `source` that covers `target` with the aspect kept, centred.
QRectF coverSource(QSizeF source, QSizeF target)
{
    const qreal scale = std::max(target.width() / source.width(), target.height() / source.height());
    const QSizeF shown = target / scale;
    return {QPointF((source.width() - shown.width()) / 2, (source.height() - shown.height()) / 2), shown};
}

} // namespace

LuxuryBackground::LuxuryBackground(const BackgroundStyle& st, QWidget* parent) : CachedLayer(parent), st_(st)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setReveal(0);
}

void LuxuryBackground::setReveal(double backgroundReveal)
{
    const qreal startScale = st_.startScale;
    const qreal r = std::clamp(backgroundReveal, 0.0, 1.0);
    const Presentation next{r, r == 1 ? 1 : startScale + (1 - startScale) * r, {}};
    const Presentation& shown = presentation();
    // The whole body repaints for a change, so one too small to see waits until it adds up: under a
    // level of 255 in opacity and a quarter pixel of growth at the far edges. The end is exact.
    const qreal edgeShift = std::abs(next.scale - shown.scale) * std::max(width(), height()) / 2;
    const bool visible = std::abs(next.opacity - shown.opacity) >= 1.0 / 255 || edgeShift >= 0.25;
    if (next == shown || (!visible && r < 1))
        return;
    setPresentation(next);
    update();
}

void LuxuryBackground::paintLayer(QPainter& painter, QSizeF size) const
{
    paintScene(painter, size);
}

void LuxuryBackground::paintScene(QPainter& painter, QSizeF size)
{
    const QRectF area(QPointF(0, 0), size);
    painter.fillRect(area, Theme::loginPage);
    if (!picture().isNull())
        painter.drawImage(area, picture(), coverSource(picture().size(), size));

    QLinearGradient across(area.topLeft(), area.topRight());
    across.setColorAt(0.0, LoginColours::veilDeep);
    across.setColorAt(0.36, LoginColours::veilMid);
    across.setColorAt(0.64, LoginColours::veilLight);
    across.setColorAt(1.0, LoginColours::veilMid);
    painter.fillRect(area, across);

    QLinearGradient down(area.topLeft(), area.bottomLeft());
    down.setColorAt(0.0, LoginColours::veilMid);
    down.setColorAt(0.3, Qt::transparent);
    down.setColorAt(0.7, Qt::transparent);
    down.setColorAt(1.0, LoginColours::veilDeep);
    painter.fillRect(area, down);
}

} // namespace corvane
