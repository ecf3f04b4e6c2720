#pragma once

#include "core/uri/uri.h"
#include "features/company/models/company_connection.h"

#include <QString>

#include <memory>
#include <optional>

namespace corvane {

class ApiClient;
class AuthUser;
class Screen;

// The screens that features open by name, so that no feature includes another feature's screens.
namespace Routes {

// The application's start, where the user chooses a company connection.
[[nodiscard]] Screen* startScreen();
// Sign-in for `connection`, or for the default company API without one.
[[nodiscard]] Screen* loginScreen(const std::optional<CompanyConnection>& connection);
// The company's web ERP, opened from a one-time sign-in hand-off of `connection`.
[[nodiscard]] Screen* erpScreen(const Uri& handoffUri, const QString& companyName, const CompanyConnection& connection);
// The native dashboard after a sign-in without a connection; it takes over the API client.
[[nodiscard]] Screen* dashboardScreen(std::unique_ptr<ApiClient> apiClient, const AuthUser& user);

} // namespace Routes
} // namespace corvane
