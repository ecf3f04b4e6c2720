#include "features/auth/presentation/brand/breathing_gold_frame.h"

#include "core/ui/animation/animation_curve.h"
#include "core/ui/effects/paint_by_rect.h"
#include "features/auth/presentation/login_style.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace corvane {
namespace {

// A breath moves the glow's opacity by 0.11 in all; steps of a 64th of it stay under one level of
// 255, so the frame is redrawn only when the drawn glow changes.
constexpr qreal breathStep = 1.0 / 64;

} // namespace

BreathingGoldFrame::BreathingGoldFrame(const GoldFrameStyle& st, qreal cornerRadius, QWidget* content, QWidget* parent)
    : QWidget(parent), st_(st), cornerRadius_(cornerRadius), content_(content), controller_(this, st.breathLeg),
      glow_(st.exhaled, st.inhaled, BreathingGlow::Middle::hiddenByTheBox),
      dropShadow_(st.dropShadow, BreathingGlow::Middle::hiddenByTheBox)
{
    auto* box = new QVBoxLayout(this);
    const int margin = st.margin;
    box->setContentsMargins(margin, margin, margin, margin);
    box->addWidget(content);
    // Both end softly inside the room the frame leaves around the card; the shadow is drawn lower.
    glow_.setFadeOut(margin);
    dropShadow_.setFadeOut(margin - st.dropShadow.offset.y());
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
        dropShadow_.paint(painter, card, cornerRadius_ + st_.cornerExtra, 0);
        glow_.paint(painter, card, cornerRadius_ + st_.cornerExtra, shownBreath_);
    });
}

} // namespace corvane
