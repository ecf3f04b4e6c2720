#pragma once

#include "core/message_exception.h"
#include "features/dashboard/models/dashboard_data.h"

#include <QCoro/QCoroTask>

#include <string>

namespace corvane {

class ApiClient;
class HttpFailure;

// Why the dashboard could not be loaded; `message` is shown to the user as it stands.
class DashboardException : public MessageException {
public:
    using MessageException::MessageException;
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
