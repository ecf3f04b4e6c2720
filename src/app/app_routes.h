#pragma once

#include "core/ui/routes.h"

namespace corvane {

// The application's screens behind the routes contract: the one place that knows them all.
class AppRoutes final : public Routes {
public:
    [[nodiscard]] Screen* startScreen() override;
    [[nodiscard]] Screen* loginScreen(const std::optional<CompanyConnection>& connection) override;
    [[nodiscard]] Screen* erpScreen(const Uri& handoffUri, const QString& companyName,
                                    const CompanyConnection& connection) override;
    [[nodiscard]] Screen* dashboardScreen(std::unique_ptr<ApiClient> apiClient, const AuthUser& user) override;
    [[nodiscard]] Screen* updateCenterScreen() override;
};

} // namespace corvane
