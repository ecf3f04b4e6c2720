#include "core/ui/widgets/labels.h"

#include "core/ui/widgets/accessible_roles.h"

namespace corvane {

void styleLabel(QLabel* label, const QFont& font, const QColor& color)
{
    label->setTextFormat(Qt::PlainText);
    // An icon font's glyph is decoration: read out, it would be a private-use character.
    const QString text = label->text();
    if (text.size() == 1 && text.front().category() == QChar::Other_PrivateUse)
        markDecorative(*label);
    label->setFont(font);
    setLabelColor(label, color);
}

void setLabelColor(QLabel* label, const QColor& color)
{
    // Inside a button a label would paint in the button's ButtonText and never in this colour.
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace corvane
