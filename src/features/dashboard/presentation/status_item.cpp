#include "features/dashboard/presentation/status_item.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int tileEdge = 38;
constexpr int tileGlyphSize = 19;
constexpr int gapAfterTile = 12;
constexpr TextStyle labelStyle{11.5, QFont::Medium, 0.4};
constexpr TextStyle valueStyle{14, QFont::DemiBold};
} // namespace

StatusItem::StatusItem(const QString& label, const QString& value, Glyph glyph, QWidget* parent)
    : QWidget(parent), glyph_(glyph)
{
    setAccessibleName(spokenText(label, value));
    setFixedWidth(itemWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(tileEdge + gapAfterTile, 0, 0, 0);
    column->setSpacing(2);
    column->addStretch(1);
    column->addWidget(makeLabel<ElidedLabel>(label, labelStyle.font(), Theme::mutedGrey, this));
    column->addWidget(makeLabel<ElidedLabel>(value, valueStyle.font(), Theme::nearWhite, this));
    column->addStretch(1);
    setMinimumHeight(tileEdge);
}

void StatusItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGlyphTile(painter, QRectF(0, (height() - tileEdge) / 2.0, tileEdge, tileEdge), glyph_, tileGlyphSize);
}

} // namespace corvane
