#pragma once

#include <QAccessible>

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

} // namespace corvane
