#include "features/navigation/presentation/phone_shell.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/overlays/side_drawer.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/labels.h"
#include "features/navigation/presentation/navigation_style.h"
#include "features/navigation/presentation/sidebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace corvane {
namespace {

QWidget* makeTopBar(QWidget* parent, const std::function<void()>& openMenu)
{
    const PhoneTopBarStyle& style = navigationStyle().phoneTopBar;
    auto* bar = new QWidget(parent);
    bar->setFixedHeight(style.height);
    auto* menu = new IconButton(Icon::menu, QStringLiteral("Open navigation menu"), bar);
    QObject::connect(menu, &IconButton::clicked, bar, openMenu);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(style.lineSpacing);
    lines->addStretch(1);
    lines->addWidget(makeLabel(QStringLiteral("CORVANE ONE"), style.name.font(), Theme::nearWhite, bar));
    const QString platform = QStringLiteral("Enterprise Intelligence Platform");
    lines->addWidget(makeLabel(platform, TextStyles::caption.font(), Theme::coolGrey, bar));
    lines->addStretch(1);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(style.margins);
    row->setSpacing(style.spacing);
    row->addWidget(menu);
    row->addLayout(lines, 1);
    return bar;
}

} // namespace

PhoneShell::PhoneShell(NavigationData navigation, QString selectedKey, ShellActions actions, QWidget* content,
                       QWidget* parent)
    : QWidget(parent), navigation_(std::move(navigation)), selectedKey_(std::move(selectedKey)),
      actions_(std::move(actions)), topBar_(makeTopBar(this, [this] { openDrawer(); }))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topBar_);
    column->addWidget(content, 1);
    content->show();
    // Made last, so that it lies above the bar and the content.
    drawer_ = new SideDrawer(QStringLiteral("Navigation menu"), this);
}

bool PhoneShell::isDrawerOpen() const
{
    return drawer_->isOpen();
}

void PhoneShell::openDrawer()
{
    // A fresh sidebar each time: its tiles start collapsed.
    drawer_->open(new Sidebar(navigation_, selectedKey_, actions_));
}

void PhoneShell::closeDrawer()
{
    drawer_->close();
}

void PhoneShell::paintEvent(QPaintEvent* event)
{
    const QRect bar = topBar_->geometry();
    if (!bar.intersects(event->rect()))
        return;
    QPainter painter(this);
    painter.fillRect(bar, CorvaneTheme::dark.colorScheme.surface);
    painter.fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1), Theme::divider);
}

} // namespace corvane
