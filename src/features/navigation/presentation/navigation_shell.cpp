#include "features/navigation/presentation/navigation_shell.h"

#include "core/text/display_text.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/routes.h"
#include "core/ui/navigation/screen.h"
#include "core/ui/overlays/notice_overlay.h"
#include "core/ui/widgets/window_width_watch.h"
#include "core/ui/widgets/window_widths.h"
#include "features/navigation/presentation/phone_shell.h"
#include "features/navigation/presentation/split_shell.h"

#include <QApplication>
#include <QVBoxLayout>

#include <utility>

namespace corvane {
namespace {

const std::string dashboardKey = "dashboard";

// The screen around `widget`, whose notices outlast a rebuild of what it shows; else the window.
QWidget* noticeHost(QWidget* widget)
{
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* screen = qobject_cast<Screen*>(ancestor))
            return screen;
    }
    return widget->window();
}

} // namespace

NavigationShell::Layout NavigationShell::layoutFor(int windowWidth)
{
    if (windowWidth < WindowWidths::phoneBelow)
        return Layout::phone;
    return windowWidth < WindowWidths::desktopFrom ? Layout::tablet : Layout::desktop;
}

NavigationShell::NavigationShell(NavigationData navigation, QString selectedKey, QWidget* content, QWidget* parent)
    : QWidget(parent), navigation_(std::move(navigation)), selectedKey_(std::move(selectedKey)), content_(content)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    content->setParent(this);
    new WindowWidthWatch(this, [this](int windowWidth) { arrange(layoutFor(windowWidth)); });
}

NavigationShell::Layout NavigationShell::currentLayout() const
{
    return layout_;
}

QWidget* NavigationShell::content() const
{
    return content_;
}

void NavigationShell::handleModuleTap(const NavigationItem& item)
{
    if (item.key() == dashboardKey) {
        // The only step back from the dashboard is an open drawer.
        closeDrawer();
        return;
    }
    const QString text = displayText(item.title()) + QStringLiteral(" | ") + displayText(item.route());
    NoticeOverlay::of(noticeHost(this))->showNotice(text, Qt::RightToLeft);
}

QCoro::Task<> NavigationShell::openUpdateCenter()
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        co_return;
    // Nothing follows the wait: the shell may be gone by the time the user comes back.
    co_await navigator->pushAndWait(navigator->routes().updateCenterScreen());
}

bool NavigationShell::isDrawerOpen() const
{
    const PhoneShell* phone = phoneShell();
    return phone && phone->isDrawerOpen();
}

void NavigationShell::openDrawer()
{
    if (PhoneShell* phone = phoneShell())
        phone->openDrawer();
}

void NavigationShell::closeDrawer()
{
    if (PhoneShell* phone = phoneShell())
        phone->closeDrawer();
}

void NavigationShell::arrange(Layout wanted)
{
    if (arrangement_ && wanted == layout_)
        return;
    layout_ = wanted;
    // Moving the content takes the focus from it; a keyboard user keeps their place.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool focusInContent = focused && content_ && (focused == content_ || content_->isAncestorOf(focused));
    QWidget* previous = std::exchange(arrangement_, makeArrangement(wanted));
    layout()->addWidget(arrangement_);
    // At once, not on the layout's queued show: the old arrangement goes in the same turn.
    if (isVisible())
        arrangement_->show();
    if (focusInContent && focused)
        focused->setFocus(Qt::OtherFocusReason);
    if (previous) {
        layout()->removeWidget(previous);
        previous->hide();
        // Later: a window's resize may arrive while one of its tiles is still in a handler.
        previous->deleteLater();
    }
}

QWidget* NavigationShell::makeArrangement(Layout wanted)
{
    // The content moves into the new arrangement before the old one goes.
    const ShellActions actions{
        .tapModule = [this](const NavigationItem& item) { handleModuleTap(item); },
        .openUpdateCenter = [this] { (void)openUpdateCenter(); },
        .signOut = [this] { emit signOutRequested(); },
    };
    switch (wanted) {
    case Layout::phone:
        return new PhoneShell(navigation_, selectedKey_, actions, content_, this);
    case Layout::tablet:
        return new TabletShell(navigation_, selectedKey_, actions, content_, this);
    case Layout::desktop:
        break;
    }
    return new DesktopShell(navigation_, selectedKey_, actions, content_, this);
}

PhoneShell* NavigationShell::phoneShell() const
{
    return layout_ == Layout::phone ? qobject_cast<PhoneShell*>(arrangement_) : nullptr;
}

} // namespace corvane
