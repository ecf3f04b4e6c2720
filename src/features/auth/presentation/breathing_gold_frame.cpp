/*
 * Lays a card out inside a fixed margin and paints two unchanging soft shadows behind it,
 * following the rectangle the layout gave the card.
 */
#include "features/auth/presentation/breathing_gold_frame.h"

#include "core/theme/theme_palette.h"
#include "core/ui/effects/soft_shadow.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {

const SoftShadow dropShadow{withOpacity(Theme::shadow, 0.55), 36, -6, {0, 16}};
// The glow at the start of its breath.
const SoftShadow restingGlow{withOpacity(Theme::gold, 0.07), 20, 1, {}};

} // namespace

BreathingGoldFrame::BreathingGoldFrame(qreal cornerRadius, QWidget* content, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius), content_(content)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(margin, margin, margin, margin);
    // Adding it to the layout also makes the card a child of this frame, which then deletes it.
    box->addWidget(content);
}

void BreathingGoldFrame::setCornerRadius(qreal cornerRadius)
{
    cornerRadius_ = cornerRadius;
    update();
}

void BreathingGoldFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF card = content_->geometry();
    // The dark shadow goes first so that the gold lies over it. A card radius of 24 gives both a
    // radius of 26.
    paintSoftShadow(painter, card, cornerRadius_ + 2, dropShadow);
    paintSoftShadow(painter, card, cornerRadius_ + 2, restingGlow);
}

} // namespace corvane
