#include "features/dashboard/data/dashboard_repository.h"

#include "features/company/data/fetch_object.h"

namespace corvane {

namespace {

constexpr RequestFailureTexts dashboardFailureTexts{
    .sessionExpired = "Your secure session has expired. Please sign in again.",
    .accessDenied = "You do not have permission to view this dashboard.",
    .timedOut = "The server took too long to respond.",
    .unreachable = "Unable to connect to the server.",
    .otherFailure = "Unable to load dashboard information.",
    .emptyAnswer = "The dashboard returned an empty response.",
};

} // namespace

std::string DashboardRepository::failureMessage(const HttpFailure& failure)
{
    return requestFailureMessage(failure, dashboardFailureTexts);
}

QCoro::Task<DashboardData> DashboardRepository::fetchDashboard()
{
    auto body = co_await fetchObject<DashboardException>(apiClient_, "dashboard/", dashboardFailureTexts);
    co_return DashboardData::fromJson(std::move(body));
}

} // namespace corvane
