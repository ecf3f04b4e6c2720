/*
 * Repaints a button as the pointer enters or leaves, and answers Enter with an animated click.
 */
#include "core/ui/widgets/hover_button.h"

#include <QKeyEvent>

namespace corvane {

void HoverButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HoverButton::keyPressEvent(QKeyEvent* event)
{
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Auto-repeats fall through to the base class, so holding the key down does not start click
    // after click.
    if (enterKey && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        if (isEnabled())
            animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace corvane
