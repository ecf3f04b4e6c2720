#include "features/navigation/presentation/sidebar.h"

#include "core/theme/theme_palette.h"
#include "core/ui/widgets/rule.h"
#include "core/ui/widgets/see_through_scroll_area.h"
#include "features/navigation/presentation/brand_header.h"
#include "features/navigation/presentation/module_tile.h"
#include "features/navigation/presentation/more_not_shown_line.h"
#include "features/navigation/presentation/navigation_style.h"
#include "features/navigation/presentation/permission_footer.h"
#include "features/navigation/presentation/sign_out_tile.h"
#include "features/navigation/presentation/update_center_tile.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

Sidebar::Sidebar(const NavigationData& navigation, const QString& selectedKey, const ShellActions& actions,
                 QWidget* parent)
    : QWidget(parent)
{
    const SidebarStyle& style = navigationStyle().sidebar;
    const int inset = style.inset;
    auto* list = new QWidget;
    auto* tiles = new QVBoxLayout(list);
    tiles->setContentsMargins(inset, inset, inset, inset);
    tiles->setSpacing(style.tileSpacing);
    for (const NavigationItem& module : shownEntries(navigation.modules())) {
        const bool selected = QString::fromStdString(module.key()) == selectedKey;
        tiles->addWidget(new ModuleTile(module, selected, actions, list));
    }
    addMoreNotShownLine(tiles, navigation.modules(), list);
    tiles->addStretch(1);

    QScrollArea* scroll = makeSeeThroughScrollArea(list, this);
    // Tab goes from entry to entry; the list itself is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->verticalScrollBar()->setAccessibleName(QStringLiteral("Modules"));
    // Made after the list, so that Tab reaches them after the modules.
    auto* fixedEntries = new QVBoxLayout;
    fixedEntries->setContentsMargins(inset, style.fixedEntriesTop, inset, 0);
    fixedEntries->setSpacing(style.tileSpacing);
    fixedEntries->addWidget(new UpdateCenterTile(actions.openUpdateCenter, this));
    fixedEntries->addWidget(new SignOutTile(actions.signOut, this));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new BrandHeader(this));
    column->addWidget(new Rule(Qt::Horizontal, Theme::divider, 1, this));
    column->addWidget(scroll, 1);
    column->addWidget(new Rule(Qt::Horizontal, Theme::divider, 1, this));
    column->addLayout(fixedEntries);
    column->addWidget(new PermissionFooter(navigation.moduleCount(), navigation.isAdmin(), this));
}

} // namespace corvane
