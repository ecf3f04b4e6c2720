#pragma once

class QWidget;

namespace corvane {

// Gives the focus to the first control inside `root` in tab order; false when it holds none.
bool focusFirstControl(QWidget* root);

} // namespace corvane
