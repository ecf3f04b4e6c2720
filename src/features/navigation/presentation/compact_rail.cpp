#include "features/navigation/presentation/compact_rail.h"

#include "core/text/display_text.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/accessible_roles.h"
#include "core/ui/widgets/rule.h"
#include "core/ui/widgets/see_through_scroll_area.h"
#include "features/navigation/presentation/module_icon.h"
#include "features/navigation/presentation/monogram_box.h"
#include "features/navigation/presentation/more_not_shown_line.h"
#include "features/navigation/presentation/navigation_style.h"
#include "features/navigation/presentation/rail_button.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

CompactRail::CompactRail(const NavigationData& navigation, const QString& selectedKey, const ShellActions& actions,
                         QWidget* parent)
    : QWidget(parent)
{
    const NavigationStyle& look = navigationStyle();
    const CompactRailStyle& style = look.rail;
    setFixedWidth(style.width);
    auto* list = new QWidget;
    auto* buttons = new QVBoxLayout(list);
    buttons->setContentsMargins(style.listMargins);
    buttons->setSpacing(style.buttonSpacing);
    for (const NavigationItem& module : shownEntries(navigation.modules())) {
        const bool selected = QString::fromStdString(module.key()) == selectedKey;
        // The tooltip is all the rail shows of a title, so it carries more of it than a label.
        const QString title = tooltipText(QString::fromStdString(module.title()));
        auto* button = new RailButton(style.button, moduleIcon(module.icon()), title, selected, list);
        connect(button, &RailButton::clicked, this, [module, tap = actions.tapModule] { tap(module); });
        // The rail opens a module at once, also one with children: none expands here.
        setAccessibleStates(*button, {.selectable = true, .selected = selected});
        buttons->addWidget(button, 0, Qt::AlignHCenter);
    }
    addMoreNotShownLine(buttons, navigation.modules(), list);
    buttons->addStretch(1);

    QScrollArea* scroll = makeSeeThroughScrollArea(list, this);
    // Tab goes from entry to entry; the list itself is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->verticalScrollBar()->setAccessibleName(QStringLiteral("Modules"));
    // Made after the list, so that Tab reaches them after the modules.
    auto* update = new CompactUpdateCenterButton(style.button, this);
    connect(update, &CompactUpdateCenterButton::clicked, this, actions.openUpdateCenter);
    auto* signOut = new RailButton(style.button, {Icon::logout}, QStringLiteral("Sign out"), false, this);
    connect(signOut, &RailButton::clicked, this, actions.signOut);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style.margins);
    column->setSpacing(0);
    column->addWidget(new MonogramBox(look.monogram, this), 0, Qt::AlignHCenter);
    column->addSpacing(style.belowMonogram);
    column->addWidget(new Rule(Qt::Horizontal, Theme::divider, 1, this));
    column->addWidget(scroll, 1);
    column->addWidget(new Rule(Qt::Horizontal, Theme::divider, 1, this));
    column->addSpacing(style.aboveFixedButtons);
    column->addWidget(update, 0, Qt::AlignHCenter);
    column->addSpacing(style.buttonSpacing);
    column->addWidget(signOut, 0, Qt::AlignHCenter);
}

} // namespace corvane
