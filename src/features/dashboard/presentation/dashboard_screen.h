#pragma once

#include "core/ui/navigation/screen.h"
#include "features/auth/models/auth_models.h"

#include <memory>

class QVBoxLayout;

namespace corvane {

class ApiClient;
class DashboardScreenState;

// Where a sign-in without a company connection leads: the company's headline figures inside the
// navigation shell of the user's modules. It owns the API client the login screen handed over
// and closes it, token dropped, when it goes away; signing out takes every screen away and opens
// the start.
class DashboardScreen : public Screen {
    Q_OBJECT
public:
    DashboardScreen(std::unique_ptr<ApiClient> apiClient, AuthUser user, QWidget* parent = nullptr);
    ~DashboardScreen() override;

    [[nodiscard]] ApiClient* apiClient() const { return apiClient_.get(); }
    [[nodiscard]] const AuthUser& user() const { return user_; }
    [[nodiscard]] DashboardScreenState& state() const { return *state_; }
    // What shows now: the loading view, the error view or the navigation shell.
    [[nodiscard]] QWidget* body() const { return body_; }

protected:
    void onRemoved() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void showBody(QWidget* body);
    void signOut();
    void startLoad();

    std::unique_ptr<ApiClient> apiClient_;
    AuthUser user_;
    // Declared after the client, so that it goes first: its repositories use the client.
    std::unique_ptr<DashboardScreenState> state_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
};

} // namespace corvane
