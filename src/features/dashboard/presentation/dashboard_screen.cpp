#include "features/dashboard/presentation/dashboard_screen.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/icon_button.h"
#include "core/ui/labels.h"
#include "core/ui/navigator.h"
#include "core/ui/routes.h"
#include "core/ui/title_bar.h"
#include "features/company/data/api_client.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

DashboardScreen::DashboardScreen(std::unique_ptr<ApiClient> apiClient, AuthUser user, QWidget* parent)
    : Screen(parent), apiClient_(std::move(apiClient)), user_(std::move(user))
{
    auto* titleBar = new TitleBar(QStringLiteral("Dashboard"), this);
    auto* signOut = new IconButton(Icon::business, QStringLiteral("Sign out and change company"), titleBar);
    signOut->setObjectName(QStringLiteral("signOutButton"));
    connect(signOut, &IconButton::clicked, this, [this] {
        if (Navigator* nav = navigator())
            nav->removeAllAndPush(nav->routes().startScreen());
    });
    titleBar->addTrailing(signOut);

    auto* greeting = new QLabel(QStringLiteral("Signed in as %1").arg(QString::fromStdString(user_.username())), this);
    greeting->setObjectName(QStringLiteral("signedInUser"));
    QFont font = CorvaneTheme::font();
    font.setPixelSize(20);
    styleLabel(greeting, font, CorvaneTheme::dark.colorScheme.onSurface);
    greeting->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(titleBar);
    column->addWidget(greeting, 1);
}

DashboardScreen::~DashboardScreen()
{
    onRemoved();
}

void DashboardScreen::onRemoved()
{
    if (apiClient_)
        apiClient_->close();
}

void DashboardScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), CorvaneTheme::dark.screenBackground);
}

} // namespace corvane
