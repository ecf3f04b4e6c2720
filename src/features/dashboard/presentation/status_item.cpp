#include "features/dashboard/presentation/status_item.h"

#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

StatusItem::StatusItem(const StatusItemStyle& style, const QString& label, const QString& value, Glyph glyph,
                       QWidget* parent)
    : QWidget(parent), style_(style), glyph_(glyph)
{
    setAccessibleName(spokenText(label, value));
    setFixedWidth(style.width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style.tileEdge + style.gapAfterTile, 0, 0, 0);
    column->setSpacing(style.lineSpacing);
    column->addStretch(1);
    column->addWidget(makeLabel<ElidedLabel>(label, style.label.font(), Theme::mutedGrey, this));
    column->addWidget(makeLabel<ElidedLabel>(value, style.value.font(), Theme::nearWhite, this));
    column->addStretch(1);
    setMinimumHeight(style.tileEdge);
}

void StatusItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int edge = style_.tileEdge;
    paintGlyphTile(painter, QRectF(0, (height() - edge) / 2.0, edge, edge), glyph_, style_.tileGlyphSize);
}

} // namespace corvane
