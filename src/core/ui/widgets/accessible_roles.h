#pragma once

#include <QAccessible>

#include <optional>

class QAbstractButton;
class QWidget;

namespace corvane {

// What an assistive technology reads a widget as, where its class alone would say otherwise. Set
// it right after making the widget, before anything is read from it.

// Shown to the eye only, such as an icon glyph beside a text that says the same: an assistive
// technology skips it.
void markDecorative(QWidget& widget);

// Read as `role`, e.g. an alert for a message that must be announced when it appears (named by
// its accessible name), or a dialog.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

// What a button of a list of places shows an assistive technology beside being a button: that it
// is one to choose (selectable), the current one (selected), and whether it opens and closes its
// entries in place (expandable, then expanded or collapsed; none: it does not).
struct ButtonStates {
    bool selectable = false;
    bool selected = false;
    std::optional<bool> expanded = {};
};

// Read as a push button with `states`; set again as they change, which tells the change.
void setAccessibleStates(QAbstractButton& button, ButtonStates states);

} // namespace corvane
