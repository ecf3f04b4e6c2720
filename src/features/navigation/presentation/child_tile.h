#pragma once

#include "features/navigation/models/navigation_data.h"
#include "features/navigation/presentation/entry_button.h"
#include "features/navigation/presentation/shell_actions.h"

namespace corvane {

// A child of a module, below its expanded tile: a small dim-gold glyph and a small title.
// Selecting it opens the child; its own children are not shown.
class ChildTile : public EntryButton {
    Q_OBJECT
public:
    ChildTile(NavigationItem item, const ShellActions& actions, QWidget* parent = nullptr);

private:
    NavigationItem item_;
};

} // namespace corvane
