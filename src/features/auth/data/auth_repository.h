#pragma once

#include "core/uri/uri.h"
#include "features/auth/models/auth_exception.h"
#include "features/auth/models/auth_models.h"

#include <QCoro/QCoroTask>

#include <string>

namespace corvane {

class ApiClient;
class HttpFailure;

// Signs a user in against the company API and asks for the one-time hand-off into the web ERP.
// Uses the client it is given and never closes it; a successful login leaves the access token on it.
class AuthRepository {
public:
    explicit AuthRepository(ApiClient& apiClient) : apiClient_(apiClient) {}

    // The user name is sent trimmed, the password exactly as typed. Throws AuthException; an
    // inactive account is refused before its token reaches the client.
    [[nodiscard]] QCoro::Task<LoginResult> login(std::string username, std::string password);

    // The hand-off URL, checked against the company's address rules. Throws AuthException.
    [[nodiscard]] QCoro::Task<Uri> createWebErpHandoff();

    // The sentence and status a failed request stands for, the server's own message first where
    // it gave one.
    [[nodiscard]] static AuthException mapRequestError(const HttpFailure& failure);

private:
    ApiClient& apiClient_;
};

} // namespace corvane
