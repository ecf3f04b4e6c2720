#include "features/dashboard/presentation/metric_card.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/shrink_to_fit_label.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int padding = 22;
constexpr int tileEdge = 44;
constexpr int tileGlyphSize = 22;
constexpr int arrowSize = 20;
constexpr int gapBelowTile = 18;
constexpr TextStyle titleStyle{13, QFont::Medium, 0.3};
constexpr TextStyle valueStyle{28, QFont::Bold};
} // namespace

MetricCard::MetricCard(const QString& title, const QString& value, Glyph glyph, QWidget* parent)
    : QWidget(parent), glyph_(glyph), value_(nullptr)
{
    setAccessibleName(spokenText(title, value));
    setMinimumHeight(minimumCardHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding + tileEdge + gapBelowTile, padding, padding);
    column->setSpacing(6);
    column->addWidget(makeLabel<ElidedLabel>(title, titleStyle.font(), Theme::coolGrey, this));
    value_ = makeLabel<ShrinkToFitLabel>(value, valueStyle.font(), Theme::nearWhite, this);
    column->addWidget(value_);
    column->addStretch(1);
}

void MetricCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDashboardSurface(painter, rect());
    paintGlyphTile(painter, QRectF(padding, padding, tileEdge, tileEdge), glyph_, tileGlyphSize);
    // The arrow stands at the row's far end, level with the tile.
    const QRectF arrow(width() - padding - arrowSize, padding, arrowSize, tileEdge);
    Icons::paint(painter, arrow, Glyph{Icon::northEast}, Theme::mutedGrey, arrowSize);
}

} // namespace corvane
