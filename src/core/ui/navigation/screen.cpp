/*
 * Tracks a screen's membership in a navigator and makes repeated removals harmless.
 */
#include "core/ui/navigation/screen.h"

#include "core/ui/navigation/navigator.h"

namespace corvane {

Screen::Screen(QWidget* parent) : QWidget(parent) {}

Navigator* Screen::navigator() const
{
    return navigator_.data();
}

void Screen::markInserted(Navigator* navigator)
{
    navigator_ = navigator;
    shown_ = true;
}

void Screen::markRemoved()
{
    if (!shown_)
        return;
    shown_ = false;
    // Cleared before the hook, so navigator() is already null inside onRemoved().
    navigator_ = nullptr;
    onRemoved();
}

} // namespace corvane
