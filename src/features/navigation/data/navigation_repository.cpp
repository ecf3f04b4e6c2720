#include "features/navigation/data/navigation_repository.h"

#include "features/company/data/fetch_object.h"

namespace corvane {

namespace {

constexpr RequestFailureTexts navigationFailureTexts{
    .sessionExpired = "Your secure session has expired.",
    .accessDenied = "Navigation access was denied by the server.",
    .timedOut = "The navigation service took too long to respond.",
    .unreachable = "Unable to connect to the navigation service.",
    .otherFailure = "Unable to load your authorized modules.",
    .emptyAnswer = "The navigation service returned an empty response.",
};

} // namespace

std::string NavigationRepository::failureMessage(const HttpFailure& failure)
{
    return requestFailureMessage(failure, navigationFailureTexts);
}

QCoro::Task<NavigationData> NavigationRepository::fetchNavigation()
{
    const auto body = co_await fetchObject<NavigationException>(apiClient_, "navigation/", navigationFailureTexts);
    co_return NavigationData::fromJson(body);
}

} // namespace corvane
