#pragma once

#include "core/ui/navigation/routes.h"
#include "features/policy/data/organisation.h"

namespace corvane {

// The application's screens behind the routes contract: the one place that knows them all.
class AppRoutes final : public Routes {
public:
    // The screens as the organisation's policy shapes them; without one, as the program is.
    explicit AppRoutes(Organisation organisation = {}) : organisation_(std::move(organisation)) {}

    [[nodiscard]] Screen* startScreen() override;
    [[nodiscard]] Screen* loginScreen(const std::optional<CompanyConnection>& connection) override;
    [[nodiscard]] Screen* erpScreen(const Uri& handoffUri, const QString& companyName,
                                    const CompanyConnection& connection) override;
    [[nodiscard]] Screen* dashboardScreen(std::unique_ptr<ApiClient> apiClient, const AuthUser& user) override;
    [[nodiscard]] Screen* updateCenterScreen() override;

    // The start after the program ended the session by itself, saying why.
    [[nodiscard]] Screen* startScreenAfterSignOut(const QString& notice);
    [[nodiscard]] const Organisation& organisation() const { return organisation_; }

private:
    [[nodiscard]] Screen* startScreenWithNotice(const QString& notice) const;

    Organisation organisation_;
};

} // namespace corvane
