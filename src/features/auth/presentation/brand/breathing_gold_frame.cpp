#include "features/auth/presentation/brand/breathing_gold_frame.h"

#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/effects/paint_by_rect.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace corvane {
namespace {

constexpr std::chrono::milliseconds breathLeg{5200};
const SoftShadow dropShadow{withOpacity(Theme::shadow, 0.55), 36, -6, {0, 16}};
const SoftShadow exhaled{withOpacity(Theme::gold, 0.07), 20, 1, {}};
const SoftShadow inhaled{withOpacity(Theme::gold, 0.18), 38, 2.5, {}};
// A breath moves the glow's opacity by 0.11 in all; steps of a 64th of it stay under one level of
// 255, so the frame is redrawn only when the drawn glow changes.
constexpr qreal breathStep = 1.0 / 64;

} // namespace

BreathingGoldFrame::BreathingGoldFrame(qreal cornerRadius, QWidget* content, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius), content_(content), controller_(this, breathLeg),
      glow_(exhaled, inhaled, BreathingGlow::Middle::hiddenByTheBox),
      dropShadow_(dropShadow, BreathingGlow::Middle::hiddenByTheBox)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(margin, margin, margin, margin);
    box->addWidget(content);
    // Both end softly inside the room the frame leaves around the card; the shadow is drawn lower.
    glow_.setFadeOut(margin);
    dropShadow_.setFadeOut(margin - dropShadow.offset.y());
    connect(&controller_, &AnimationController::ticked, this, &BreathingGoldFrame::follow);
    controller_.repeatWithReverse();
}

void BreathingGoldFrame::setCornerRadius(qreal cornerRadius)
{
    cornerRadius_ = cornerRadius;
    update();
}

qreal BreathingGoldFrame::breath() const
{
    return Curves::easeInOut(controller_.value());
}

SoftShadow BreathingGoldFrame::glow() const
{
    return glow_.at(breath());
}

QRegion BreathingGoldFrame::hiddenByTheCard() const
{
    // The card's glass is opaque but for its rounded corners.
    const QRect card = content_->geometry();
    const int corner = int(std::ceil(cornerRadius_ * (1 - M_SQRT1_2))) + 1;
    return card.adjusted(corner, corner, -corner, -corner);
}

void BreathingGoldFrame::follow()
{
    if (std::abs(breath() - shownBreath_) < breathStep)
        return;
    // Only the ring around the card changes.
    update(QRegion(rect()) - hiddenByTheCard());
}

void BreathingGoldFrame::paintEvent(QPaintEvent* event)
{
    // What the card repaints inside itself (its button, its fields) needs nothing from here.
    const QRegion shown = event->region() - hiddenByTheCard();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    const QRectF card = content_->geometry();
    shownBreath_ = breath();
    paintByRect(painter, shown, [&](const QRect&) {
        dropShadow_.paint(painter, card, cornerRadius_ + 2, 0);
        glow_.paint(painter, card, cornerRadius_ + 2, shownBreath_);
    });
}

} // namespace corvane
