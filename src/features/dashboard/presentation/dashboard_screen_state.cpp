#include "features/dashboard/presentation/dashboard_screen_state.h"

#include "core/ui/navigation/shown_guard.h"

#include <utility>

namespace corvane {

DashboardScreenState::DashboardScreenState(ApiClient& apiClient, Screen* screen)
    : screen_(screen), repository_(apiClient), navigationRepository_(apiClient)
{
}

QCoro::Task<> DashboardScreenState::load()
{
    const ShownGuard shown(screen_, this);
    if (!shown)
        co_return;
    isLoading_ = true;
    errorMessage_.reset();
    emit changed();

    std::optional<QString> failure;
    try {
        DashboardData dashboard = co_await repository_.fetchDashboard();
        if (!shown)
            co_return;
        NavigationData navigation = co_await navigationRepository_.fetchNavigation();
        if (!shown)
            co_return;
        dashboard_ = std::move(dashboard);
        navigation_ = std::move(navigation);
        emit changed();
    } catch (const DashboardException& error) {
        failure = QString::fromStdString(error.message());
    } catch (const NavigationException& error) {
        failure = QString::fromStdString(error.message());
    } catch (...) {
        failure = QString::fromLatin1(unexpectedErrorMessage);
    }
    if (!shown)
        co_return;
    if (failure) {
        errorMessage_ = std::move(failure);
        emit changed();
    }
    isLoading_ = false;
    emit changed();
}

} // namespace corvane
