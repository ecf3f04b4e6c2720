#include "features/auth/presentation/login_look.h"

#include "core/theme/corvane_theme.h"

#include <QLabel>

namespace corvane {

const LoginColors& loginColors()
{
    static const LoginColors colors = [] {
        const ThemeData& theme = CorvaneTheme::dark;
        const ColorScheme& scheme = theme.colorScheme;
        return LoginColors{
            .page = theme.loginPageBackground,
            .gold = scheme.primary,
            .lightGold = scheme.secondary,
            .deepGold = QColor::fromRgba(0xFF9C7A32),
            .paleGold = QColor::fromRgba(0xFFFFF1C7),
            .nearWhite = QColor::fromRgba(0xFFF5F2EA),
            .coolGrey = QColor::fromRgba(0xFFA3AFBF),
            .mutedGrey = QColor::fromRgba(0xFF6E7B8E),
            .steelBlue = QColor::fromRgba(0xFF4A7BB0),
            .shadow = QColor::fromRgba(0xFF000000),
            .rule = withOpacity(scheme.primary, 0.34),
            .glassTop = QColor::fromRgba(0xB8101C2F),
            .glassBottom = QColor::fromRgba(0xD6050B15),
            .glassBorder = withOpacity(scheme.primary, 0.42),
            .fieldFill = QColor::fromRgba(0xB30A1525),
            .fieldDisabledFill = QColor::fromRgba(0x73081220),
            .fieldBorder = theme.dividerColor,
            .fieldDisabledBorder = withOpacity(theme.dividerColor, 0.55),
            .buttonText = QColor::fromRgba(0xFF1A1405),
            .buttonDisabledFill = QColor::fromRgba(0xFF2B3442),
            .buttonDisabledText = QColor::fromRgba(0xFF8A94A3),
            .tileFill = QColor::fromRgba(0xCC0A1424),
            .tileBorder = withOpacity(scheme.primary, 0.30),
            .badgeFill = QColor::fromRgba(0xB30A1424),
            .badgeBorder = withOpacity(scheme.primary, 0.28),
            .error = scheme.error,
            .errorText = QColor::fromRgba(0xFFF4C7CB),
            .veilDeep = QColor::fromRgba(0xEB02070D),
            .veilMid = QColor::fromRgba(0x8C02070D),
            .veilLight = QColor::fromRgba(0x2E02070D),
        };
    }();
    return colors;
}

QFont loginFont(qreal pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    QFont font = CorvaneTheme::font();
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

QLabel* makeLoginLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setLabelColor(label, color);
    return label;
}

void setLabelColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color);
    label->setPalette(palette);
}

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(qBound(0.0, color.alphaF() * opacity, 1.0));
    return color;
}

} // namespace corvane
