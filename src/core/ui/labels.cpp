#include "core/ui/labels.h"

namespace corvane {

void styleLabel(QLabel* label, const QFont& font, const QColor& color)
{
    label->setTextFormat(Qt::PlainText);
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
