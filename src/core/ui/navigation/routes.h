#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace corvane {

class ApiClient;
class AuthUser;
class Screen;
class Uri;
struct CompanyConnection;

// The screens a screen may move on to, by purpose. The application supplies them, so that no
// screen knows another feature's screens; each returns a new screen for the navigator to own.
class Routes {
public:
    virtual ~Routes() = default;

    // The application's start, where the user chooses a company connection.
    [[nodiscard]] virtual Screen* startScreen() = 0;
    // Sign-in for `connection`, or for the default company API without one.
    [[nodiscard]] virtual Screen* loginScreen(const std::optional<CompanyConnection>& connection) = 0;
    // The company's web ERP, opened from a one-time sign-in hand-off of `connection`.
    [[nodiscard]] virtual Screen* erpScreen(const Uri& handoffUri, const QString& companyName,
                                            const CompanyConnection& connection) = 0;
    // The native dashboard after a sign-in without a connection; it takes over the API client.
    [[nodiscard]] virtual Screen* dashboardScreen(std::unique_ptr<ApiClient> apiClient, const AuthUser& user) = 0;
    // The installed version and what this platform offers for updates.
    [[nodiscard]] virtual Screen* updateCenterScreen() = 0;
};

} // namespace corvane
