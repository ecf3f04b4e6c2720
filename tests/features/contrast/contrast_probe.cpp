#include "contrast_probe.h"

#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/painted_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace corvane::test {
namespace {

// Channels this close to the ink belong to a glyph, not to the ground.
constexpr int inkTolerance = 24;
// Room around a text's own box, for glyphs that reach past it.
constexpr int boxMargin = 2;

double linearChannel(double value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool nearInk(QRgb pixel, const QColor& ink)
{
    return std::abs(qRed(pixel) - ink.red()) <= inkTolerance && std::abs(qGreen(pixel) - ink.green()) <= inkTolerance
        && std::abs(qBlue(pixel) - ink.blue()) <= inkTolerance;
}

QString hex(const QColor& color)
{
    return color.name(QColor::HexRgb).toUpper();
}

QString quoted(const QString& text)
{
    const QString line = text.simplified();
    return QLatin1Char('"') + (line.size() > 40 ? line.left(39) + QChar(0x2026) : line) + QLatin1Char('"');
}

QString className(const QObject& object)
{
    QString name = QString::fromLatin1(object.metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// "Kind "text"" with the nearest named widget it sits in, so that a line of a report says where.
QString elementName(const QWidget& widget, const QString& text)
{
    QString name = className(widget) + QLatin1Char(' ') + quoted(text);
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        const QString kind = className(*up);
        if (kind != QLatin1String("QWidget") && kind != QLatin1String("QScrollArea")) {
            name += QStringLiteral(" in ") + kind;
            break;
        }
    }
    return name;
}

QPalette::ColorGroup colorGroup(const QWidget& widget)
{
    if (!widget.isEnabled())
        return QPalette::Disabled;
    return widget.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

bool isIconFont(const QFont& font)
{
    static const QString iconFamily = Icons::font(24).family();
    return font.family() == iconFamily;
}

// The texts `widget` shows itself, in its own coordinates.
QList<PaintedText> shownTexts(const QWidget& widget)
{
    if (const auto* source = dynamic_cast<const PaintedTextSource*>(&widget))
        return source->paintedTexts();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().trimmed().isEmpty())
            return {};
        // Where the words are laid out, not the whole of a label stretched across a row.
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRectF room(label->contentsRect());
        const QRectF words = QFontMetricsF(label->font()).boundingRect(room, flags, label->text());
        return {{label->text(), words.intersected(room),
                 label->palette().color(colorGroup(*label), label->foregroundRole()), label->font()}};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        const bool typed = !edit->text().isEmpty();
        const QString shown = typed ? edit->displayText() : edit->placeholderText();
        if (shown.isEmpty())
            return {};
        const QPalette::ColorRole role = typed ? QPalette::Text : QPalette::PlaceholderText;
        return {{shown, QRectF(edit->contentsRect()), edit->palette().color(colorGroup(*edit), role), edit->font()}};
    }
    return {};
}

// Where a control's focus look is painted: a line edit's by the field around it.
const QWidget& focusLookOf(const QWidget& control, const QWidget& root)
{
    if (qobject_cast<const QLineEdit*>(&control) && control.parentWidget() && control.parentWidget() != &root)
        return *control.parentWidget();
    return control;
}

} // namespace

double relativeLuminance(const QColor& color)
{
    return 0.2126 * linearChannel(color.red()) + 0.7152 * linearChannel(color.green())
         + 0.0722 * linearChannel(color.blue());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isLargeText(const QFont& font)
{
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return pixels >= 24 || (pixels >= 18.66 && font.weight() >= QFont::Bold);
}

QColor composited(const QColor& ink, const QColor& ground)
{
    const double a = ink.alphaF();
    return QColor::fromRgbF(static_cast<float>(ink.redF() * a + ground.redF() * (1 - a)),
                            static_cast<float>(ink.greenF() * a + ground.greenF() * (1 - a)),
                            static_cast<float>(ink.blueF() * a + ground.blueF() * (1 - a)));
}

QColor groundBehind(const QImage& image, const QRect& box, const QColor& ink)
{
    struct Shade {
        qint64 red = 0, green = 0, blue = 0;
        qint64 count = 0;
        [[nodiscard]] QColor mean() const
        {
            return {static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count)};
        }
    };
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRect area = box.intersected(pixels.rect());
    std::map<int, Shade> shades;
    qint64 ground = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = line[x];
            if (ink.isValid() && nearInk(pixel, ink))
                continue;
            Shade& shade = shades[(qRed(pixel) >> 4) << 8 | (qGreen(pixel) >> 4) << 4 | (qBlue(pixel) >> 4)];
            shade.red += qRed(pixel);
            shade.green += qGreen(pixel);
            shade.blue += qBlue(pixel);
            ++shade.count;
            ++ground;
        }
    }
    if (shades.empty())
        return ink;
    const qint64 common = std::max<qint64>(1, ground / 10);
    std::optional<QColor> worst;
    const Shade* mostCommon = &shades.begin()->second;
    for (const auto& [bin, shade] : shades) {
        if (shade.count > mostCommon->count)
            mostCommon = &shade;
        if (shade.count < common || !ink.isValid())
            continue;
        if (!worst || contrastRatio(shade.mean(), ink) < contrastRatio(*worst, ink))
            worst = shade.mean();
    }
    return worst.value_or(mostCommon->mean());
}

QString TextContrast::describe() const
{
    const QString verdict = exemption == Exemption::disabled     ? QStringLiteral("exempt: disabled")
                            : exemption == Exemption::decoration ? QStringLiteral("exempt: decoration")
                            : fails()                            ? QStringLiteral("FAILS")
                                                                 : QStringLiteral("ok");
    return QStringLiteral("%1 | %2 on %3 | %4:1 (needs %5:1%6) | %7")
        .arg(element, hex(ink), hex(ground))
        .arg(ratio, 0, 'f', 2)
        .arg(required(), 0, 'f', 1)
        .arg(large ? QStringLiteral(", large") : QString(), verdict);
}

QList<TextContrast> measureTexts(const QWidget& root, const QImage& image)
{
    QList<TextContrast> results;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        // What scrolling or a parent's edge leaves of the widget.
        const QRect visible = widget->visibleRegion().boundingRect();
        for (const PaintedText& text : shownTexts(*widget)) {
            const QRect own = text.box.toAlignedRect().adjusted(-boxMargin, -boxMargin, boxMargin, boxMargin);
            const QRect box = own.intersected(visible).translated(widget->mapTo(&root, QPoint(0, 0)));
            if (box.isEmpty() || text.text.trimmed().isEmpty())
                continue;
            // A translucent ink lands on the ground first.
            const QColor solidInk =
                text.color.alpha() == 255 ? text.color : composited(text.color, groundBehind(image, box, QColor()));
            const bool icon = isIconFont(text.font);
            TextContrast measured;
            // A glyph's character means nothing in a report; its code point names it.
            const QString codePoint = QString::number(text.text.at(0).unicode(), 16).toUpper();
            measured.element = elementName(*widget, icon ? QStringLiteral("icon U+") + codePoint : text.text);
            measured.ground = groundBehind(image, box, solidInk);
            measured.ink = composited(text.color, measured.ground);
            measured.ratio = contrastRatio(measured.ink, measured.ground);
            measured.large = isLargeText(text.font);
            measured.exemption = icon ? Exemption::decoration
                                 : !widget->isEnabled() ? Exemption::disabled
                                                        : Exemption::none;
            results << measured;
        }
    }
    return results;
}

QString FocusContrast::describe() const
{
    return QStringLiteral("%1 | focus look %2:1 (needs 3.0:1) | %3")
        .arg(element)
        .arg(ratio, 0, 'f', 2)
        .arg(fails() ? QStringLiteral("FAILS") : QStringLiteral("ok"));
}

QList<FocusContrast> measureFocus(QWidget& root)
{
    QList<FocusContrast> results;
    for (QWidget* control : root.findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control);
        if (!isControl || !(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&root)
            || !control->isEnabled() || control->visibleRegion().isEmpty())
            continue;
        const QWidget& look = focusLookOf(*control, root);
        // Rings may lie just outside the control.
        const QRect lookBox(look.mapTo(&root, QPoint(0, 0)), look.size());
        const QRect area = lookBox.adjusted(-4, -4, 4, 4).intersected(root.rect());
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QCoreApplication::processEvents();
        const QImage before = root.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QImage after = root.grab(area).toImage().convertToFormat(QImage::Format_RGB32);

        // How far each changed pixel stands from what was there, strongest first.
        QList<double> changes;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QRgb was = before.pixel(x, y);
                const QRgb is = after.pixel(x, y);
                if (was != is)
                    changes << contrastRatio(QColor(was), QColor(is));
            }
        }
        std::sort(changes.begin(), changes.end(), std::greater<>());
        // The look must reach the ratio over as many pixels as a one-pixel outline of the control has.
        const qsizetype outline = 2 * (look.width() + look.height());
        FocusContrast measured;
        measured.element = elementName(*control, control->accessibleName());
        measured.ratio = changes.size() >= outline ? changes[outline - 1] : 1.0;
        results << measured;
    }
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    return results;
}

} // namespace corvane::test
