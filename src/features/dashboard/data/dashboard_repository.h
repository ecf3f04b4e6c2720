#pragma once

#include "features/dashboard/models/dashboard_data.h"

#include <QCoro/QCoroTask>

#include <stdexcept>
#include <string>

namespace corvane {

class ApiClient;
class HttpFailure;

// Why the dashboard could not be loaded; `message` is shown to the user as it stands.
class DashboardException : public std::runtime_error {
public:
    explicit DashboardException(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] std::string message() const { return what(); }
};

// Fetches the company's headline figures. Uses the client it is given and never closes it.
class DashboardRepository {
public:
    explicit DashboardRepository(ApiClient& apiClient) : apiClient_(apiClient) {}

    // Throws DashboardException for a failed request or an empty answer.
    [[nodiscard]] QCoro::Task<DashboardData> fetchDashboard();

    // The sentence a failed request stands for.
    [[nodiscard]] static std::string failureMessage(const HttpFailure& failure);

private:
    ApiClient& apiClient_;
};

} // namespace corvane
