#include "features/auth/presentation/official_logo.h"

#include "core/theme/theme_palette.h"
#include "core/ui/effects/soft_shadow.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

constexpr qreal cornerShare = 0.23;
constexpr qreal insetShare = 0.04;
constexpr qreal outlineOpacity = 0.13;

// The glow at rest: its slow breathing starts from here.
const SoftShadow innerGlow{withOpacity(Theme::gold, 0.10), 18, 0.5, {}};
const SoftShadow outerGlow{withOpacity(Theme::paleGold, 0.04), 42, 2, {}};

const QImage& emblem()
{
    static const QImage image(QString::fromUtf8(OfficialLogo::assetPath));
    return image;
}

} // namespace

OfficialLogo::OfficialLogo(int edge, QWidget* parent) : CachedLayer(parent), edge_(edge)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
}

void OfficialLogo::setEdge(int edge)
{
    edge_ = edge;
    setFixedSize(sizeHint());
    update();
}

QSize OfficialLogo::sizeHint() const
{
    return {edge_ + 2 * glowMargin, edge_ + 2 * glowMargin};
}

void OfficialLogo::paintLayer(QPainter& painter, QSizeF) const
{
    const QRectF square(glowMargin, glowMargin, edge_, edge_);
    const qreal radius = cornerShare * edge_;

    paintSoftShadow(painter, square, radius + 3, innerGlow);
    paintSoftShadow(painter, square, radius + 3, outerGlow);

    QPainterPath shape;
    shape.addRoundedRect(square, radius, radius);
    painter.fillPath(shape, Theme::loginPage);
    painter.save();
    painter.setClipPath(shape);
    const QRectF inside = square.adjusted(insetShare * edge_, insetShare * edge_, -insetShare * edge_,
                                          -insetShare * edge_);
    if (!emblem().isNull()) {
        const QSizeF shown = QSizeF(emblem().size()).scaled(inside.size(), Qt::KeepAspectRatio);
        const QRectF target(inside.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
        // Scaled ahead with area averaging: a single smooth draw of a six times smaller copy aliases.
        const qreal dpr = painter.device()->devicePixelRatioF();
        painter.drawImage(target, emblem().scaled((shown * dpr).toSize(), Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation));
    }
    painter.restore();

    painter.setPen(QPen(withOpacity(Theme::gold, outlineOpacity), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

} // namespace corvane
