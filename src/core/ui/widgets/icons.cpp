/*
 * Draws symbols as one-character strings in an icon font. font() and glyph() supply the two
 * halves, and the pixmap, icon and direct painting code all build on them.
 */
#include "core/ui/widgets/icons.h"

#include "core/theme/corvane_theme.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corvane::Icons {
namespace {

QString loadFamily()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    // A failed load returns a negative id; the name below then serves only if the system has such
    // a font.
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
}

QPixmap render(Icon symbol, const QColor& color, int pixelSize)
{
    // Twice the pixels at a ratio of 2 keep the symbol sharp on dense screens. Painting stays in
    // logical units: size 24 gives 48 pixels but is drawn in a box of 24.
    QPixmap pixmap(pixelSize * 2, pixelSize * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font(pixelSize));
    painter.setPen(color);
    painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, glyph(symbol));
    return pixmap;
}

} // namespace

QFont font(int pixelSize)
{
    static const QString family = loadFamily();
    QFont font(family);
    font.setPixelSize(pixelSize);
    // Without this, Qt could take a missing symbol from some other font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString glyph(Icon icon)
{
    return QString(QChar(static_cast<char16_t>(icon)));
}

QIcon icon(Icon symbol, const QColor& color, int pixelSize)
{
    QIcon result;
    result.addPixmap(render(symbol, color, pixelSize), QIcon::Normal);
    result.addPixmap(render(symbol, CorvaneTheme::dark.colorScheme.outline, pixelSize), QIcon::Disabled);
    return result;
}

void paint(QPainter& painter, const QRectF& box, const Glyph& glyph, const QColor& color, int pixelSize)
{
    const QFont symbolFont = font(pixelSize);
    if (glyph.style == GlyphStyle::filled) {
        painter.setFont(symbolFont);
        painter.setPen(color);
        painter.drawText(box, Qt::AlignCenter, Icons::glyph(glyph.icon));
        return;
    }
    QPainterPath outline;
    outline.addText(0, 0, symbolFont, Icons::glyph(glyph.icon));
    // The font's em box is the symbol's design square, so centring it keeps the symbol where a
    // filled one would stand.
    const QFontMetricsF metrics(symbolFont);
    // Text paths start at the baseline, which therefore sits below the centre. With ascent 22 and
    // descent 2 it is 10 lower, so the em box reaches 12 above and 12 below the centre.
    const QPointF origin(box.center().x() - metrics.horizontalAdvance(Icons::glyph(glyph.icon)) / 2,
                         box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    // The line grows with the symbol, 2 at size 24, but never gets thinner than 1. createStroke()
    // returns a shape to be filled, hence the brush and no pen below.
    const QPainterPathStroker stroker(QPen(color, qMax(1.0, pixelSize / 12.0)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(stroker.createStroke(outline.translated(origin)));
    painter.restore();
}

} // namespace corvane::Icons
