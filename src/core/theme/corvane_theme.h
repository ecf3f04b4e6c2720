#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <chrono>

class QApplication;

namespace corvane {

// Look of the text fields everywhere in the application: filled, rounded, outlined.
struct TextFieldDecoration {
    QColor fillColor;
    int contentPaddingHorizontal;
    int contentPaddingVertical;
    qreal cornerRadius;
    qreal borderWidth;
    QColor borderColor;
    qreal focusedBorderWidth;
    QColor focusedBorderColor;
    bool filled;
    bool dense;
    bool collapsed;
    bool floatingLabelAlignedToStart;
};

// The colour scheme: the dark scheme of seed 0xFFD6B35A on surface 0xFF0A1424, with the brand colours
// laid over it. The roles that are not overridden hold the tones of the dark scheme of that seed.
struct ColorScheme {
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondary;
    QColor onSecondary;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor surfaceContainerHigh;
    QColor outline;
    QColor outlineVariant;
    QColor error;
    QColor onError;
};

struct ThemeData {
    bool dark;
    QColor seedColor;
    ColorScheme colorScheme;
    QColor screenBackground;
    QColor loginPageBackground;
    QColor dividerColor;
    QString fontFamily;
    TextFieldDecoration textField;
    std::chrono::milliseconds themeChangeDuration;
};

// The one theme of the application; there is no light theme.
class CorvaneTheme {
public:
    static const ThemeData dark;

    // The preferred font family when the machine has it, else the platform's default font.
    [[nodiscard]] static QFont font(int pointSize = -1);
    [[nodiscard]] static QString resolvedFontFamily();

    // Palette, font and tool-tip look of the whole application.
    static void apply(QApplication& application);
};

} // namespace corvane
