#include "features/navigation/presentation/child_tile.h"

#include "core/text/display_text.h"
#include "core/ui/widgets/accessible_roles.h"
#include "features/navigation/presentation/module_icon.h"
#include "features/navigation/presentation/navigation_style.h"

#include <utility>

namespace corvane {

ChildTile::ChildTile(NavigationItem item, const ShellActions& actions, QWidget* parent)
    : EntryButton(displayText(item.title()), moduleIcon(item.icon()), navigationStyle().module.child,
                  {.titleRightToLeft = true}, parent),
      item_(std::move(item))
{
    connect(this, &ChildTile::clicked, this, [this, tap = actions.tapModule] { tap(item_); });
    setAccessibleStates(*this, {.selectable = true});
}

} // namespace corvane
