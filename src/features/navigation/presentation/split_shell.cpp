#include "features/navigation/presentation/split_shell.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/rule.h"
#include "features/navigation/presentation/compact_rail.h"
#include "features/navigation/presentation/navigation_style.h"
#include "features/navigation/presentation/sidebar.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>

namespace corvane {
namespace {

QWidget* fixedWidth(QWidget* widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

} // namespace

SplitShell::SplitShell(QWidget* side, QWidget* content, QWidget* parent) : QWidget(parent), side_(side)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(side);
    row->addWidget(new Rule(Qt::Vertical, Theme::divider, 1, this));
    row->addWidget(content, 1);
    content->show();
}

void SplitShell::paintEvent(QPaintEvent* event)
{
    const QRect ground = side_->geometry() & event->rect();
    if (ground.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(ground, CorvaneTheme::dark.colorScheme.surface);
}

DesktopShell::DesktopShell(const NavigationData& navigation, const QString& selectedKey, const ShellActions& actions,
                           QWidget* content, QWidget* parent)
    : SplitShell(fixedWidth(new Sidebar(navigation, selectedKey, actions), navigationStyle().sidebar.width), content, parent)
{
}

TabletShell::TabletShell(const NavigationData& navigation, const QString& selectedKey, const ShellActions& actions,
                         QWidget* content, QWidget* parent)
    : SplitShell(new CompactRail(navigation, selectedKey, actions), content, parent)
{
}

} // namespace corvane
