#include "app/routes.h"

#include "app/web_view_module.h"
#include "core/network/api_client.h"
#include "features/auth/presentation/login_screen.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/start_screen.h"

namespace corvane::Routes {

Screen* startScreen()
{
    return new StartScreen(RememberedCompanies(RememberedCompanies::defaultFilePath()));
}

Screen* loginScreen(const std::optional<CompanyConnection>& connection)
{
    return new LoginScreen(connection);
}

Screen* dashboardScreen(std::unique_ptr<ApiClient> apiClient, const AuthUser& user)
{
    return new DashboardScreen(std::move(apiClient), user);
}

Screen* erpScreen(const Uri& handoffUri, const QString& companyName, const CompanyConnection& connection)
{
    return WebViewModule::createErpScreen(handoffUri, companyName, connection);
}

} // namespace corvane::Routes
