#include "features/auth/data/auth_repository.h"

#include "core/format_exception.h"
#include "core/json/lenient_readers.h"
#include "core/text/trim.h"
#include "features/company/data/api_client.h"
#include "features/company/models/company_connection_policy.h"

namespace corvane {

namespace {

// The launch URL when it parses as a URI at all.
std::optional<Uri> parsedUri(std::string_view text)
{
    try {
        return Uri::parse(text);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

} // namespace

AuthException AuthRepository::mapRequestError(const HttpFailure& failure)
{
    const auto status = failure.statusCode();
    const auto serverMessage = failure.body() ? extractServerMessage(*failure.body()) : std::nullopt;
    if (status == 400)
        return AuthException(serverMessage.value_or("Please check the submitted information."), 400);
    if (status == 401)
        return AuthException(serverMessage.value_or("Invalid username or password."), 401);
    if (status == 429)
        return AuthException(serverMessage.value_or("Too many login attempts. Please try again later."), 429);
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
        return AuthException("The server took too long to respond.");
    case HttpFailureKind::connectionError:
        return AuthException("Unable to connect to the server.");
    default:
        return AuthException(serverMessage.value_or("Unable to sign in. Please try again."), status);
    }
}

QCoro::Task<LoginResult> AuthRepository::login(std::string username, std::string password)
{
    const std::string trimmedUsername(trim(username));
    if (trimmedUsername.empty() || password.empty())
        throw AuthException("Username and password are required.", 400);

    nlohmann::json credentials = {{"username", trimmedUsername}, {"password", password}};
    std::optional<nlohmann::json> body;
    try {
        body = co_await apiClient_.post("auth/login/", std::move(credentials));
    } catch (const HttpFailure& failure) {
        throw mapRequestError(failure);
    }
    if (!body)
        throw AuthException("The server returned an empty response.");

    const auto result = [&body] {
        try {
            return LoginResult::fromJson(*body);
        } catch (const FormatException&) {
            throw AuthException("The authentication response was not valid.");
        }
    }();
    if (!result.user().isActive())
        throw AuthException("This account is inactive.", 401);
    apiClient_.setAccessToken(result.accessToken());
    co_return result;
}

QCoro::Task<Uri> AuthRepository::createWebErpHandoff()
{
    std::optional<nlohmann::json> body;
    try {
        body = co_await apiClient_.post("auth/sso-ticket/");
    } catch (const HttpFailure& failure) {
        throw mapRequestError(failure);
    }
    if (!body)
        throw AuthException("The server returned an empty SSO response.");

    const auto& launchUrl = member(*body, "launch_url");
    const auto launchText = launchUrl.is_string() ? trim(launchUrl.get_ref<const std::string&>()) : std::string_view();
    if (launchText.empty())
        throw AuthException("The server did not provide a secure ERP launch URL.");

    const auto uri = parsedUri(launchText);
    const auto allowed = [&uri, this] {
        try {
            return uri && CompanyConnectionPolicy(apiClient_.baseUrl()).allowsHandoff(*uri);
        } catch (const FormatException&) {
            throw AuthException("The SSO response was not valid.");
        }
    }();
    if (!allowed)
        throw AuthException("The ERP launch URL failed security validation.");
    co_return *uri;
}

} // namespace corvane
