#pragma once

#include "core/ui/navigation/routes.h"
#include "features/auth/models/auth_models.h"
#include "features/company/data/api_client.h"

namespace corvane::test {

// For tests of the navigator's own behaviour, which needs no screen from elsewhere.
class NoRoutes final : public Routes {
public:
    Screen* startScreen() override { return nullptr; }
    Screen* loginScreen(const std::optional<CompanyConnection>&) override { return nullptr; }
    Screen* erpScreen(const Uri&, const QString&, const CompanyConnection&) override { return nullptr; }
    Screen* dashboardScreen(std::unique_ptr<ApiClient>, const AuthUser&) override { return nullptr; }
    Screen* updateCenterScreen() override { return nullptr; }
};

} // namespace corvane::test
