/*
 * Moves the keyboard focus inside a panel or through a form. The two panel functions collect the
 * tab stops anew on each call, so controls hidden or disabled since are left out; the form
 * function goes by the field list it is given.
 */
#include "core/ui/widgets/focus.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace corvane {
namespace {

// The controls inside `root` that Tab stops at, in tab order.
std::vector<QWidget*> tabStops(QWidget* root)
{
    std::vector<QWidget*> stops;
    // The focus chain is a ring, so the walk ends at the first widget that is not a descendant of
    // root, root itself included.
    for (QWidget* widget = root->nextInFocusChain(); root->isAncestorOf(widget); widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(root) && widget->isEnabled())
            stops.push_back(widget);
    }
    return stops;
}

} // namespace

bool focusFirstControl(QWidget* root)
{
    const std::vector<QWidget*> stops = tabStops(root);
    if (stops.empty())
        return false;
    stops.front()->setFocus(Qt::TabFocusReason);
    return true;
}

void cycleFocusWithin(QWidget* root, bool next)
{
    const std::vector<QWidget*> stops = tabStops(root);
    if (stops.empty())
        return;
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    const auto at = std::find(stops.begin(), stops.end(), QApplication::focusWidget()) - stops.begin();
    // Going back adds count - 1 rather than subtracting 1, which keeps the sum from turning
    // negative: with 3 stops, index 0 goes to (0 + 2) % 3 = 2.
    std::ptrdiff_t target = 0;
    if (at == count)
        target = next ? 0 : count - 1;
    else
        target = (at + (next ? 1 : count - 1)) % count;
    stops[static_cast<size_t>(target)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void submitOrMoveOn(std::initializer_list<QLineEdit*> fields, const QLineEdit* from,
                    const std::function<void()>& submit)
{
    // If from is not among the fields, the search range is empty and submit runs.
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
