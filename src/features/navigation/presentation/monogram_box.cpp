#include "features/navigation/presentation/monogram_box.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"

#include <QPainter>

namespace corvane {
namespace {
const QString monogram = QStringLiteral("K7");
} // namespace

MonogramBox::MonogramBox(const MonogramStyle& style, QWidget* parent) : QWidget(parent), style_(style)
{
    setFixedSize(style.edge, style.edge);
    setAccessibleName(monogram);
    setFont(TextStyle{style.edge * style.letterShare, QFont::Bold, 1}.font());
}

void MonogramBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::glassBorder, 1.0));
    painter.setBrush(Theme::tileFill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), style_.radius, style_.radius);
    painter.setPen(Theme::gold);
    painter.drawText(rect(), Qt::AlignCenter, monogram);
}

} // namespace corvane
