#include "core/ui/effects/motion_effect.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace corvane {

MotionEffect::MotionEffect(QMargins reach, QObject* parent) : QGraphicsEffect(parent), reach_(reach) {}

void MotionEffect::setLook(const MotionLook& look)
{
    if (look == look_)
        return;
    look_ = look;
    update();
}

void MotionEffect::setReach(QMargins reach)
{
    if (reach == reach_)
        return;
    reach_ = reach;
    updateBoundingRect();
}

QRectF MotionEffect::boundingRectFor(const QRectF& rect) const
{
    return rect.marginsAdded(QMarginsF(reach_));
}

void MotionEffect::draw(QPainter* painter)
{
    const qreal opacity = std::clamp(look_.opacity, 0.0, 1.0);
    QPoint origin;
    if (opacity <= 0) {
        // Painted once while still unseen, so that the first frame it shows in does not have to
        // build the pictures its parts cache.
        if (!warmedUp_)
            (void)sourcePixmap(Qt::LogicalCoordinates, &origin, QGraphicsEffect::NoPad);
        warmedUp_ = true;
        return;
    }
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &origin, QGraphicsEffect::NoPad);
    if (picture.isNull())
        return;
    const QRectF box = sourceBoundingRect(Qt::LogicalCoordinates);
    painter->save();
    painter->setOpacity(painter->opacity() * opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, look_.scale != 1 || look_.turns != 0);
    painter->translate(box.center() + look_.offset);
    painter->rotate(look_.turns * 360);
    painter->scale(look_.scale, look_.scale);
    painter->translate(-box.center());
    painter->drawPixmap(origin, picture);
    painter->restore();
}

void applyMotion(QWidget* widget, const MotionLook& look, QMargins reach)
{
    auto* effect = qobject_cast<MotionEffect*>(widget->graphicsEffect());
    if (look.isAtRest()) {
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new MotionEffect(reach);
        widget->setGraphicsEffect(effect);
    }
    effect->setReach(reach);
    effect->setLook(look);
}

MotionLook motionOf(const QWidget* widget)
{
    const auto* effect = qobject_cast<const MotionEffect*>(widget->graphicsEffect());
    return effect ? effect->look() : MotionLook{};
}

} // namespace corvane
