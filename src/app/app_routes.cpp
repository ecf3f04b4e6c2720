#include "app/app_routes.h"

#include "app/web_view_module.h"
#include "features/auth/presentation/login_screen.h"
#include "features/company/data/api_client.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/start_screen.h"
#include "features/update/presentation/update_center_screen.h"

namespace corvane {

Screen* AppRoutes::startScreen()
{
    return new StartScreen(RememberedCompanies(RememberedCompanies::defaultFilePath()));
}

Screen* AppRoutes::loginScreen(const std::optional<CompanyConnection>& connection)
{
    auto* screen = new LoginScreen(connection);
    // Only a company's sign-in leads to a workspace.
    if (connection)
        WebViewModule::warmUpDuring(*screen, *connection);
    return screen;
}

Screen* AppRoutes::erpScreen(const Uri& handoffUri, const QString& companyName, const CompanyConnection& connection)
{
    return WebViewModule::createErpScreen(handoffUri, companyName, connection);
}

Screen* AppRoutes::dashboardScreen(std::unique_ptr<ApiClient> apiClient, const AuthUser& user)
{
    return new DashboardScreen(std::move(apiClient), user);
}

Screen* AppRoutes::updateCenterScreen()
{
    return new UpdateCenterScreen();
}

} // namespace corvane
