#include "core/ui/focus.h"

#include <QWidget>

namespace corvane {

bool focusFirstControl(QWidget* root)
{
    for (QWidget* widget = root->nextInFocusChain(); root->isAncestorOf(widget); widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(root) && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace corvane
