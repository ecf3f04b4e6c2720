#include "features/dashboard/presentation/metric_card.h"

#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/shrink_to_fit_label.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

MetricCard::MetricCard(const MetricCardStyle& style, const QString& title, const QString& value, Glyph glyph,
                       QWidget* parent)
    : QWidget(parent), style_(style), glyph_(glyph), value_(nullptr)
{
    setAccessibleName(spokenText(title, value));
    setMinimumHeight(style.minimumHeight);
    const int padding = style.padding;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding + style.tileEdge + style.gapBelowTile, padding, padding);
    column->setSpacing(style.lineSpacing);
    column->addWidget(makeLabel<ElidedLabel>(title, style.title.font(), Theme::coolGrey, this));
    value_ = makeLabel<ShrinkToFitLabel>(value, style.value.font(), Theme::nearWhite, this);
    column->addWidget(value_);
    column->addStretch(1);
}

void MetricCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDashboardSurface(painter, rect());
    const int padding = style_.padding;
    paintGlyphTile(painter, QRectF(padding, padding, style_.tileEdge, style_.tileEdge), glyph_, style_.tileGlyphSize);
    // The arrow stands at the row's far end, level with the tile.
    const QRectF arrow(width() - padding - style_.arrowSize, padding, style_.arrowSize, style_.tileEdge);
    Icons::paint(painter, arrow, Glyph{Icon::northEast}, Theme::mutedGrey, style_.arrowSize);
}

} // namespace corvane
