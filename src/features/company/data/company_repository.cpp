#include "features/company/data/company_repository.h"

#include "core/format_exception.h"
#include "features/company/data/api_client.h"

namespace corvane {

std::string CompanyRepository::failureMessage(const HttpFailure& failure)
{
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
        return "Company server connection timed out.";
    case HttpFailureKind::connectionError:
        return "Unable to connect to the company server.";
    default:
        break;
    }
    if (const auto status = failure.statusCode())
        return "Company server returned HTTP " + std::to_string(*status) + ".";
    return "Unable to verify the company server.";
}

QCoro::Task<CompanyBootstrap> CompanyRepository::fetchBootstrap()
{
    std::optional<nlohmann::json> body;
    try {
        body = co_await apiClient_.get("company/bootstrap/");
    } catch (const HttpFailure& failure) {
        throw CompanyBootstrapException(failureMessage(failure));
    }
    if (!body)
        throw CompanyBootstrapException("Company server returned an empty response.");
    try {
        co_return CompanyBootstrap::fromJson(*body);
    } catch (const FormatException& error) {
        throw CompanyBootstrapException("Invalid company server response: " + error.message());
    }
}

} // namespace corvane
