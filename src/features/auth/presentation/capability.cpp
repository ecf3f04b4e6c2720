#include "features/auth/presentation/capability.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/labels.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int tileEdge = 58;
constexpr qreal tileRadius = 17;
constexpr int glyphSize = 27;
constexpr int tileToText = 12;
constexpr TextStyle titleStyle{14, QFont::DemiBold};
} // namespace

Capability::Capability(Icon icon, const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent), icon_(icon)
{
    setFixedWidth(width);
    setAccessibleName(title + QLatin1Char(' ') + subtitle);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, tileEdge + tileToText, 0, 0);
    column->setSpacing(2);
    for (auto [text, style, color] : {std::tuple{title, titleStyle, Theme::nearWhite},
                                      std::tuple{subtitle, TextStyles::caption, Theme::coolGrey}}) {
        QLabel* label = makeLabel(text, style.font(), color, this);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    column->addStretch(1);
}

QSize Capability::sizeHint() const
{
    return {width, layout()->totalHeightForWidth(width)};
}

void Capability::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(0.5, 0.5, tileEdge - 1, tileEdge - 1);
    QPainterPath shape;
    shape.addRoundedRect(tile, tileRadius, tileRadius);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, Theme::tileFill.lighter(135));
    fill.setColorAt(1, Theme::tileFill);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(Theme::tileBorder, 1));
    painter.drawPath(shape);
    Icons::paint(painter, tile, Glyph{icon_}, Theme::gold, glyphSize);
}

} // namespace corvane
