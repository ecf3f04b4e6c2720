#pragma once

#include "core/network/http_failure.h"
#include "features/company/data/api_client.h"

#include <QCoro/QCoroTask>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace corvane {

// The sentences a failed request for one of the company's documents stands for.
struct RequestFailureTexts {
    std::string_view sessionExpired; // HTTP 401
    std::string_view accessDenied;   // HTTP 403
    std::string_view timedOut;       // any of the time limits
    std::string_view unreachable;    // no connection
    std::string_view otherFailure;   // any other failure
    std::string_view emptyAnswer;    // a success without a body
};

// The sentence of `texts` that `failure` stands for.
[[nodiscard]] std::string requestFailureMessage(const HttpFailure& failure, RequestFailureTexts texts);

// Fetches the JSON object at `path`; a failed request or an empty answer is thrown as an
// `Exception` carrying its sentence of `texts`.
template <typename Exception>
[[nodiscard]] QCoro::Task<nlohmann::json> fetchObject(ApiClient& client, std::string path, RequestFailureTexts texts)
{
    std::optional<nlohmann::json> body;
    try {
        body = co_await client.get(std::move(path));
    } catch (const HttpFailure& failure) {
        throw Exception(requestFailureMessage(failure, texts));
    }
    if (!body)
        throw Exception(std::string(texts.emptyAnswer));
    co_return std::move(*body);
}

} // namespace corvane
