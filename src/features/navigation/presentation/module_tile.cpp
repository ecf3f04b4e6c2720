#include "features/navigation/presentation/module_tile.h"

#include "core/text/display_text.h"
#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/accessible_roles.h"
#include "features/navigation/presentation/child_tile.h"
#include "features/navigation/presentation/entry_button.h"
#include "features/navigation/presentation/module_icon.h"
#include "features/navigation/presentation/more_not_shown_line.h"
#include "features/navigation/presentation/navigation_style.h"

#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace corvane {
namespace {

EntryButton* makeRow(const NavigationItem& item, bool selected, QWidget* parent)
{
    const ModuleTileStyle& style = navigationStyle().module;
    return new EntryButton(displayText(item.title()), moduleIcon(item.icon()), selected ? style.selectedRow : style.row,
                           {.titleRightToLeft = true, .selected = selected}, parent);
}

} // namespace

ModuleTile::ModuleTile(NavigationItem item, bool selected, ShellActions actions, QWidget* parent)
    : QWidget(parent), item_(std::move(item)), actions_(std::move(actions)),
      row_(makeRow(item_, selected, this)), column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(navigationStyle().module.childSpacing);
    column_->addWidget(row_);
    connect(row_, &EntryButton::clicked, this, &ModuleTile::select);
    if (!item_.children().empty())
        row_->setTrailing(Icon::expandMore);
    showStates();
}

void ModuleTile::showStates()
{
    setAccessibleStates(*row_, {.selectable = true,
                                .selected = row_->isSelected(),
                                .expanded = item_.children().empty() ? std::nullopt : std::optional(expanded_)});
}

void ModuleTile::select()
{
    if (item_.children().empty())
        actions_.tapModule(item_);
    else
        setExpanded(!expanded_);
}

void ModuleTile::setExpanded(bool expanded)
{
    expanded_ = expanded;
    row_->setTrailing(expanded ? Icon::expandLess : Icon::expandMore);
    if (!children_)
        makeChildren();
    children_->setVisible(expanded);
    showStates();
}

void ModuleTile::makeChildren()
{
    children_ = new QWidget(this);
    auto* list = new QVBoxLayout(children_);
    const ModuleTileStyle& style = navigationStyle().module;
    list->setContentsMargins(style.childIndent, 0, 0, 0);
    list->setSpacing(style.childSpacing);
    // Tab goes from the module on to its children, though they are made after the rest of the panel.
    QWidget* previous = row_;
    for (const NavigationItem& child : shownEntries(item_.children())) {
        auto* tile = new ChildTile(child, actions_, children_);
        list->addWidget(tile);
        QWidget::setTabOrder(previous, tile);
        previous = tile;
    }
    addMoreNotShownLine(list, item_.children(), children_);
    column_->addWidget(children_);
}

} // namespace corvane
