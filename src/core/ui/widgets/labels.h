#pragma once

#include <QLabel>

namespace corvane {

// Gives `label` its font and colour (the same when disabled) and makes it show its text as
// written, never as markup: much of what labels show comes from servers and users.
void styleLabel(QLabel* label, const QFont& font, const QColor& color);

// A new label of type `Label` (QLabel or a kind of it) showing `text`, styled as above.
template <typename Label = QLabel>
[[nodiscard]] Label* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new Label(text, parent);
    styleLabel(label, font, color);
    return label;
}

void setLabelColor(QLabel* label, const QColor& color);

} // namespace corvane
