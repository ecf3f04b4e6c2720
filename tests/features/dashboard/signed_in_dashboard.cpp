#include "signed_in_dashboard.h"

#include "features/company/data/api_client.h"
#include "support/company_api_fixture.h"

#include <QAbstractButton>
#include <QWidget>

namespace corvane::test {

AuthUser signedInUser()
{
    return AuthUser::fromJson({{"id", 7}, {"username", "amina"}, {"roles", {"Accountant"}}, {"permissions", {"sales.view"}}});
}

QAbstractButton* shownButtonNamed(const QWidget* root, const QString& name)
{
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        if (button->accessibleName() == name && button->isVisibleTo(root))
            return button;
    }
    return nullptr;
}

SignedInDashboard::SignedInDashboard(CompanyApiFixture& api, const QByteArray& token) : client(api.client.get())
{
    client->setAccessToken(token.toStdString());
    screen = new DashboardScreen(std::move(api.client), signedInUser());
}

} // namespace corvane::test
