#include "features/dashboard/presentation/dashboard_screen.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/routes.h"
#include "core/ui/navigation/shown_guard.h"
#include "core/ui/widgets/focus.h"
#include "features/company/data/api_client.h"
#include "features/dashboard/presentation/dashboard_error.h"
#include "features/dashboard/presentation/dashboard_loading.h"
#include "features/dashboard/presentation/dashboard_screen_state.h"
#include "features/dashboard/presentation/dashboard_style.h"
#include "features/dashboard/presentation/dashboard_view.h"
#include "features/navigation/presentation/navigation_shell.h"

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {

const QString dashboardKey = QStringLiteral("dashboard");

} // namespace

DashboardScreen::DashboardScreen(std::unique_ptr<ApiClient> apiClient, AuthUser user, QWidget* parent)
    : Screen(parent), apiClient_(std::move(apiClient)), user_(std::move(user)),
      state_(std::make_unique<DashboardScreenState>(*apiClient_, this)), column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    connect(state_.get(), &DashboardScreenState::changed, this, &DashboardScreen::rebuild);
    rebuild();
    runAfterFirstFrame(*this, [this] { startLoad(); });
}

DashboardScreen::~DashboardScreen()
{
    onRemoved();
}

void DashboardScreen::onRemoved()
{
    if (!apiClient_)
        return;
    // Closing only refuses later requests; the token itself must not outlive the session either.
    apiClient_->clearAccessToken();
    apiClient_->close();
}

void DashboardScreen::signOut()
{
    // Null once removed: a second press finds nothing left to do.
    Navigator* nav = navigator();
    if (!nav)
        return;
    // The removal closes the client in the same turn, so nothing can use the session after it.
    nav->removeAllAndPush(nav->routes().startScreen());
}

void DashboardScreen::startLoad()
{
    (void)state_->load();
}

void DashboardScreen::rebuild()
{
    if (state_->isLoading()) {
        // A load announces itself more than once; the ring keeps turning through all of them.
        if (!qobject_cast<DashboardLoading*>(body_))
            showBody(new DashboardLoading(dashboardStyle().loading));
        return;
    }
    if (const auto& message = state_->errorMessage()) {
        auto* error = new DashboardError(dashboardStyle().error, *message);
        connect(error, &DashboardError::retryRequested, this, &DashboardScreen::startLoad);
        connect(error, &DashboardError::signOutRequested, this, &DashboardScreen::signOut);
        showBody(error);
        return;
    }
    if (!state_->dashboard() || !state_->navigation())
        return;
    auto* view = new DashboardView(*state_->dashboard(), user_);
    connect(view, &DashboardView::refreshRequested, this, &DashboardScreen::startLoad);
    auto* shell = new NavigationShell(*state_->navigation(), dashboardKey, view);
    connect(shell, &NavigationShell::signOutRequested, this, &DashboardScreen::signOut);
    showBody(shell);
}

void DashboardScreen::showBody(QWidget* body)
{
    // A keyboard user who pressed TRY AGAIN or refresh goes on from the first control of what
    // replaces it; while nothing in it takes the focus, the screen holds it.
    const QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = focused && (focused == this || isAncestorOf(focused));
    if (body_) {
        column_->removeWidget(body_);
        body_->hide();
        // Later: the old body may be inside the handler of its own button.
        body_->deleteLater();
    }
    body_ = body;
    column_->addWidget(body_);
    body_->show();
    if (hadFocus && !focusFirstControl(body_))
        setFocus(Qt::OtherFocusReason);
}

void DashboardScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), CorvaneTheme::dark.screenBackground);
}

} // namespace corvane
