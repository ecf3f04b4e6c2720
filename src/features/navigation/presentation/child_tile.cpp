#include "features/navigation/presentation/child_tile.h"

#include "core/text/display_text.h"
#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/accessible_roles.h"
#include "features/navigation/presentation/module_icon.h"

#include <utility>

namespace corvane {
namespace {

constexpr TextStyle titleStyle{13};

EntryButton::Look childLook(const NavigationItem& item)
{
    return {.glyph = moduleIcon(item.icon()),
            .glyphSize = 18,
            .titleFont = titleStyle.font(),
            .glyphColor = Theme::deepGold,
            .titleRightToLeft = true,
            .height = 40,
            .leadingInset = 14};
}

} // namespace

ChildTile::ChildTile(NavigationItem item, const ShellActions& actions, QWidget* parent)
    : EntryButton(displayText(item.title()), childLook(item), parent), item_(std::move(item))
{
    connect(this, &ChildTile::clicked, this, [this, tap = actions.tapModule] { tap(item_); });
    setAccessibleStates(*this, {.selectable = true});
}

} // namespace corvane
