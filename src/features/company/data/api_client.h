#pragma once

#include "core/network/http_failure.h"
#include "features/company/models/company_connection_policy.h"

#include <QCoro/QCoroTask>
#include <QByteArray>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class HttpSession;

struct ApiClientTimeouts {
    std::chrono::milliseconds connect{15'000};
    std::chrono::milliseconds send{20'000};
    std::chrono::milliseconds receive{20'000};
    std::chrono::milliseconds overall{60'000};
};

// The HTTP client of one company's API. Every request is checked against the company's address
// policy before it leaves, and with a company id every successful answer must confirm that id.
// Requests go through the proxy environment variables. Failures are thrown as HttpFailure.
class ApiClient {
public:
    // Throws std::invalid_argument("API base URL cannot be empty.") for a blank base URL and the
    // policy's FormatException for a base URL outside the rules; no base URL means the default one.
    explicit ApiClient(std::optional<std::string> baseUrl = std::nullopt,
                       std::optional<std::string> companyId = std::nullopt, ApiClientTimeouts timeouts = {});
    ~ApiClient();
    ApiClient(const ApiClient&) = delete;
    ApiClient& operator=(const ApiClient&) = delete;

    // The normalised base URL, ending with "/".
    [[nodiscard]] const std::string& baseUrl() const { return baseUrl_; }
    // The limits every request of this client runs under.
    [[nodiscard]] const ApiClientTimeouts& timeouts() const { return timeouts_; }

    // Sends "Authorization: Bearer <token>" from the next request on; a blank token removes it.
    void setAccessToken(std::string_view token);
    void clearAccessToken();
    [[nodiscard]] bool hasAccessToken() const { return accessToken_.has_value(); }

    // Aborts every request in flight (they fail as cancellation); later requests fail the same way.
    void close();

    // `path` is relative to the base URL (it may carry a query) or an absolute URL. The result is
    // the answer's JSON object, or none for an empty body.
    [[nodiscard]] QCoro::Task<std::optional<nlohmann::json>> get(std::string path);
    [[nodiscard]] QCoro::Task<std::optional<nlohmann::json>> post(std::string path,
                                                                std::optional<nlohmann::json> body = std::nullopt);

    // Far above any real answer, and bounding the decoded body whatever the status: a longer body
    // is not read on and fails as one that is not JSON.
    static constexpr qint64 maxBodyBytes = 8 * 1024 * 1024;
    static constexpr std::string_view companyHeader = "X-K7-Company-ID";
    static constexpr std::string_view outsideServerMessage = "Request is outside the licensed company server.";
    static constexpr std::string_view unconfirmedCompanyMessage = "The server did not confirm the registered company.";

private:
    [[nodiscard]] QCoro::Task<std::optional<nlohmann::json>> send(QByteArray method, std::string path,
                                                                 std::optional<nlohmann::json> body);

    std::string baseUrl_;
    std::unique_ptr<HttpSession> session_;
    CompanyConnectionPolicy policy_;
    std::optional<std::string> companyId_;
    std::optional<std::string> accessToken_;
    ApiClientTimeouts timeouts_;
    bool closed_ = false;
};

} // namespace corvane
