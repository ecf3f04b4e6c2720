#pragma once

#include "features/dashboard/data/dashboard_repository.h"
#include "features/navigation/data/navigation_repository.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace corvane {

class ApiClient;
class Screen;

// What the dashboard screen shows: loading, a failure's message, or the last loaded figures and
// modules. Every change is announced once through changed().
class DashboardScreenState : public QObject {
    Q_OBJECT
public:
    // `screen` is asked after every wait whether it is still shown; `apiClient` outlives the state.
    DashboardScreenState(ApiClient& apiClient, Screen* screen);

    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return errorMessage_; }
    // The records of the last successful load; kept, though not shown, while a message is set.
    [[nodiscard]] const std::optional<DashboardData>& dashboard() const { return dashboard_; }
    [[nodiscard]] const std::optional<NavigationData>& navigation() const { return navigation_; }

    // Loads the figures, then the modules. Never throws.
    QCoro::Task<> load();

    static constexpr auto unexpectedErrorMessage = "An unexpected dashboard error occurred.";

signals:
    void changed();

private:
    Screen* screen_;
    DashboardRepository repository_;
    NavigationRepository navigationRepository_;
    bool isLoading_ = true;
    std::optional<QString> errorMessage_;
    std::optional<DashboardData> dashboard_;
    std::optional<NavigationData> navigation_;
};

} // namespace corvane
