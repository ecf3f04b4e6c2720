#pragma once

#include "features/navigation/models/navigation_data.h"
#include "features/navigation/presentation/shell_actions.h"

#include <QWidget>

class QVBoxLayout;

namespace corvane {

class EntryButton;

// A top-level module in the sidebar. A module without children is opened by selecting it; one
// with children expands and collapses instead, showing its children (one level) below it. The
// expanded flag belongs to this tile alone, so a tile shown anew starts collapsed. The child
// tiles are made when the module first expands: a collapsed module costs none.
class ModuleTile : public QWidget {
    Q_OBJECT
public:
    ModuleTile(NavigationItem item, bool selected, ShellActions actions, QWidget* parent = nullptr);

    [[nodiscard]] bool isExpanded() const { return expanded_; }

private:
    void select();
    void setExpanded(bool expanded);
    void makeChildren();
    // What an assistive technology reads of the row: a module to choose, the current one or not,
    // expanded or collapsed when it has children.
    void showStates();

    NavigationItem item_;
    ShellActions actions_;
    EntryButton* row_;
    QVBoxLayout* column_;
    QWidget* children_ = nullptr;
    bool expanded_ = false;
};

} // namespace corvane
