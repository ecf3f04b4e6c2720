#include "features/auth/presentation/breathing_gold_frame.h"

#include "features/auth/presentation/login_look.h"
#include "features/auth/presentation/soft_shadow.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

BreathingGoldFrame::BreathingGoldFrame(qreal cornerRadius, QWidget* content, QWidget* parent)
    : QWidget(parent), cornerRadius_(cornerRadius), content_(content)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(margin, margin, margin, margin);
    box->addWidget(content);
}

void BreathingGoldFrame::setCornerRadius(qreal cornerRadius)
{
    cornerRadius_ = cornerRadius;
    update();
}

void BreathingGoldFrame::paintEvent(QPaintEvent*)
{
    const LoginColors& colors = loginColors();
    QPainter painter(this);
    const QRectF card = content_->geometry();
    paintSoftShadow(painter, card, cornerRadius_ + 2, {withOpacity(colors.shadow, 0.55), 36, -6, {0, 16}});
    // The glow at the start of its breath.
    paintSoftShadow(painter, card, cornerRadius_ + 2, {withOpacity(colors.gold, 0.07), 20, 1, {}});
}

} // namespace corvane
