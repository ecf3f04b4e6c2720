#pragma once

#include "core/ui/screen.h"
#include "features/auth/models/auth_models.h"

#include <memory>

namespace corvane {

class ApiClient;

// Where a sign-in without a company connection leads. It owns the API client the login screen
// handed over and closes it when it goes away.
class DashboardScreen : public Screen {
    Q_OBJECT
public:
    DashboardScreen(std::unique_ptr<ApiClient> apiClient, AuthUser user, QWidget* parent = nullptr);
    ~DashboardScreen() override;

    [[nodiscard]] ApiClient* apiClient() const { return apiClient_.get(); }
    [[nodiscard]] const AuthUser& user() const { return user_; }

protected:
    void onRemoved() override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<ApiClient> apiClient_;
    AuthUser user_;
};

} // namespace corvane
