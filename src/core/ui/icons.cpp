#include "core/ui/icons.h"

#include "core/theme/corvane_theme.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

namespace corvane::Icons {
namespace {

QString loadFamily()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
}

QPixmap render(Icon symbol, const QColor& color, int pixelSize)
{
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

} // namespace corvane::Icons
