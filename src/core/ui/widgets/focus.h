#pragma once

#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace corvane {

// Gives the focus to the first control inside `root` in tab order; false when it holds none.
bool focusFirstControl(QWidget* root);

// Tab (`next`) or Shift+Tab kept inside `root`, as in a modal panel: from its last control on to
// its first and back; from outside it, onto its first or last. Does nothing when it holds none.
void cycleFocusWithin(QWidget* root, bool next);

// Enter in `from`, one of a form's `fields` in reading order: the first empty field after it takes
// the focus, or, with none, `submit` runs. So Enter moves through a form being filled in and
// submits it from any field once the rest is there.
void submitOrMoveOn(std::initializer_list<QLineEdit*> fields, const QLineEdit* from,
                    const std::function<void()>& submit);

} // namespace corvane
