#include "app/app_routes.h"

#include "app/web_view_module.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/company/data/api_client.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/start_screen.h"
#include "features/update/presentation/update_center_screen.h"

namespace corvane {

Screen* AppRoutes::startScreen()
{
    return startScreenWithNotice(QString());
}

Screen* AppRoutes::startScreenAfterSignOut(const QString& notice)
{
    return startScreenWithNotice(notice);
}

Screen* AppRoutes::startScreenWithNotice(const QString& notice) const
{
    StartOptions options{.signedOutNotice = notice};
    if (organisation_.hasPolicyFile()) {
        const OrganisationPolicy& policy = organisation_.policy();
        options.providedCompanies = organisation_.providedCompanies();
        options.companyEntry = policy.companyEntry;
        options.rememberCompanies = policy.rememberCompanies;
        options.signInWithoutCompany = policy.signInWithoutCompany;
    }
    return new StartScreen(RememberedCompanies(RememberedCompanies::defaultFilePath()), std::move(options));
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
    return WebViewModule::createErpScreen(handoffUri, companyName, connection,
                                          WorkspaceOptions{.exports = organisation_.policy().exports});
}

Screen* AppRoutes::dashboardScreen(std::unique_ptr<ApiClient> apiClient, const AuthUser& user)
{
    return new DashboardScreen(std::move(apiClient), user);
}

Screen* AppRoutes::updateCenterScreen()
{
    const bool checks = organisation_.policy().updateCheck;
    return new UpdateCenterScreen(&PackageInfo::installed, nullptr,
                                  checks ? UpdateChecks::allowed : UpdateChecks::turnedOff);
}

} // namespace corvane
