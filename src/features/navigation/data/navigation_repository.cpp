#include "features/navigation/data/navigation_repository.h"

#include "features/company/data/api_client.h"

namespace corvane {

std::string NavigationRepository::failureMessage(const HttpFailure& failure)
{
    if (failure.statusCode() == 401)
        return "Your secure session has expired.";
    if (failure.statusCode() == 403)
        return "Navigation access was denied by the server.";
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
        return "The navigation service took too long to respond.";
    case HttpFailureKind::connectionError:
        return "Unable to connect to the navigation service.";
    default:
        return "Unable to load your authorized modules.";
    }
}

QCoro::Task<NavigationData> NavigationRepository::fetchNavigation()
{
    std::optional<nlohmann::json> body;
    try {
        body = co_await apiClient_.get("navigation/");
    } catch (const HttpFailure& failure) {
        throw NavigationException(failureMessage(failure));
    }
    if (!body)
        throw NavigationException("The navigation service returned an empty response.");
    co_return NavigationData::fromJson(*body);
}

} // namespace corvane
