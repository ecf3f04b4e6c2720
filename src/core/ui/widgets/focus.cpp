#include "core/ui/widgets/focus.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>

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

void submitOrMoveOn(std::initializer_list<QLineEdit*> fields, const QLineEdit* from,
                    const std::function<void()>& submit)
{
    auto after = std::find(fields.begin(), fields.end(), from);
    if (after != fields.end())
        ++after;
    const auto empty =
        std::find_if(after, fields.end(), [](const QLineEdit* field) { return field->text().isEmpty(); });
    if (empty != fields.end())
        (*empty)->setFocus(Qt::TabFocusReason);
    else
        submit();
}

} // namespace corvane
