#include "features/dashboard/data/dashboard_repository.h"

#include "features/company/data/api_client.h"

namespace corvane {

std::string DashboardRepository::failureMessage(const HttpFailure& failure)
{
    if (failure.statusCode() == 401)
        return "Your secure session has expired. Please sign in again.";
    if (failure.statusCode() == 403)
        return "You do not have permission to view this dashboard.";
    switch (failure.kind()) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
        return "The server took too long to respond.";
    case HttpFailureKind::connectionError:
        return "Unable to connect to the server.";
    default:
        return "Unable to load dashboard information.";
    }
}

QCoro::Task<DashboardData> DashboardRepository::fetchDashboard()
{
    std::optional<nlohmann::json> body;
    try {
        body = co_await apiClient_.get("dashboard/");
    } catch (const HttpFailure& failure) {
        throw DashboardException(failureMessage(failure));
    }
    if (!body)
        throw DashboardException("The dashboard returned an empty response.");
    co_return DashboardData::fromJson(std::move(*body));
}

} // namespace corvane
