#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace corvane {

// The colours of the sign-in page: the application's theme with the darker navy, glass and gold
// tones that only this page uses. Paint code reads them from here, never from literals.
struct LoginColors {
    QColor page;
    QColor gold;
    QColor lightGold;
    QColor deepGold;
    QColor paleGold;
    QColor nearWhite;
    QColor coolGrey;
    QColor mutedGrey;
    QColor steelBlue;
    QColor shadow;
    QColor rule;
    QColor glassTop;
    QColor glassBottom;
    QColor glassBorder;
    QColor fieldFill;
    QColor fieldDisabledFill;
    QColor fieldBorder;
    QColor fieldDisabledBorder;
    QColor buttonText;
    QColor buttonDisabledFill;
    QColor buttonDisabledText;
    QColor tileFill;
    QColor tileBorder;
    QColor badgeFill;
    QColor badgeBorder;
    QColor error;
    QColor errorText;
    // Darkening over the background picture: left to right, and top to bottom.
    QColor veilDeep;
    QColor veilMid;
    QColor veilLight;
};

[[nodiscard]] const LoginColors& loginColors();

// The page's type: the theme's font family at a pixel size, with optional weight and tracking.
[[nodiscard]] QFont loginFont(qreal pixelSize, QFont::Weight weight = QFont::Normal, qreal letterSpacing = 0);

// A plain-text label (spacing kept as written) in the given font and colour.
[[nodiscard]] QLabel* makeLoginLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent);
void setLabelColor(QLabel* label, const QColor& color);

// `color` with its alpha multiplied by `opacity`.
[[nodiscard]] QColor withOpacity(QColor color, qreal opacity);

} // namespace corvane
