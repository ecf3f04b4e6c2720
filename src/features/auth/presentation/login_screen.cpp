#include "features/auth/presentation/login_screen.h"

#include "app/routes.h"
#include "core/theme/corvane_theme.h"
#include "core/ui/icon_button.h"
#include "core/ui/navigator.h"
#include "core/ui/title_bar.h"

#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

LoginScreen::LoginScreen(std::optional<CompanyConnection> connection, QWidget* parent)
    : Screen(parent), connection_(std::move(connection))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (connection_) {
        titleBar_ = new TitleBar(QString::fromStdString(connection_->companyName), this);
        changeCompany_ = new IconButton(Icon::business, QStringLiteral("Change company"), titleBar_);
        changeCompany_->setObjectName(QStringLiteral("changeCompanyButton"));
        connect(changeCompany_, &IconButton::clicked, this, &LoginScreen::changeCompany);
        titleBar_->addLeading(changeCompany_);
        column->addWidget(titleBar_);
    }
    column->addStretch(1);
}

void LoginScreen::changeCompany()
{
    if (Navigator* nav = navigator())
        nav->removeAllAndPush(Routes::startScreen());
}

void LoginScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), CorvaneTheme::dark.loginPageBackground);
}

} // namespace corvane
