#include "core/theme/corvane_theme.h"

#include "core/theme/theme_palette.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QToolTip>

namespace corvane {

const ThemeData CorvaneTheme::dark = {
    .dark = true,
    .seedColor = Theme::gold,
    .colorScheme = {
        .primary = Theme::gold,
        .onPrimary = Theme::onGold,
        .primaryContainer = Theme::goldContainer,
        .onPrimaryContainer = Theme::onGoldContainer,
        .secondary = Theme::lightGold,
        .onSecondary = Theme::onLightGold,
        .surface = Theme::surface,
        .onSurface = Theme::onSurface,
        .onSurfaceVariant = Theme::onSurfaceVariant,
        .surfaceContainerHigh = Theme::surfaceHigh,
        .outline = Theme::outline,
        .outlineVariant = Theme::outlineVariant,
        .error = Theme::error,
        .onError = Theme::onError,
    },
    .screenBackground = Theme::screenBackground,
    .loginPageBackground = Theme::loginPage,
    .dividerColor = Theme::divider,
    .fontFamily = QStringLiteral("Segoe UI"),
    .textField = {
        .fillColor = Theme::textFieldFill,
        .contentPaddingHorizontal = 18,
        .contentPaddingVertical = 17,
        .cornerRadius = 14,
        .borderWidth = 1.0,
        .borderColor = Theme::divider,
        .focusedBorderWidth = 1.5,
        .focusedBorderColor = Theme::gold,
        .filled = true,
        .dense = false,
        .collapsed = false,
        .floatingLabelAlignedToStart = true,
    },
    .themeChangeDuration = std::chrono::milliseconds(200),
};

QString CorvaneTheme::resolvedFontFamily()
{
    // Asked once: every font of every layout pass comes through here, and each question goes
    // through the system's font configuration.
    static const QString family = QFontDatabase::hasFamily(dark.fontFamily)
                                      ? dark.fontFamily
                                      : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

QFont CorvaneTheme::font(int pointSize)
{
    QFont font(resolvedFontFamily());
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

void CorvaneTheme::apply(QApplication& application)
{
    const ColorScheme& scheme = dark.colorScheme;
    QPalette palette;
    palette.setColor(QPalette::Window, dark.screenBackground);
    palette.setColor(QPalette::WindowText, scheme.onSurface);
    palette.setColor(QPalette::Base, dark.textField.fillColor);
    palette.setColor(QPalette::AlternateBase, scheme.surface);
    palette.setColor(QPalette::Text, scheme.onSurface);
    palette.setColor(QPalette::PlaceholderText, scheme.onSurfaceVariant);
    palette.setColor(QPalette::Button, scheme.surface);
    palette.setColor(QPalette::ButtonText, scheme.onSurface);
    palette.setColor(QPalette::BrightText, scheme.secondary);
    palette.setColor(QPalette::Highlight, scheme.primary);
    palette.setColor(QPalette::HighlightedText, scheme.onPrimary);
    palette.setColor(QPalette::Link, scheme.secondary);
    palette.setColor(QPalette::ToolTipBase, scheme.surfaceContainerHigh);
    palette.setColor(QPalette::ToolTipText, scheme.onSurface);
    palette.setColor(QPalette::Mid, dark.dividerColor);
    palette.setColor(QPalette::Disabled, QPalette::Text, scheme.outline);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, scheme.outline);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, scheme.outline);
    application.setPalette(palette);
    QToolTip::setPalette(palette);
    application.setFont(font());
}

} // namespace corvane
