#pragma once

#include "core/uri/uri.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/models/auth_models.h"
#include "features/company/data/api_client.h"
#include "features/company/data/company_repository.h"
#include "features/company/models/company_bootstrap.h"
#include "features/company/models/company_connection.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class AnimationController;
class Screen;

// Where a successful sign-in leads; the login screen fills these in with its navigation.
struct LoginDestinations {
    // With a connection: the web ERP, opened through the one-time hand-off.
    std::function<void(const Uri& handoffUri, const QString& companyName)> openWebErp;
    // Without one: the dashboard, which takes over the API client.
    std::function<void(std::unique_ptr<ApiClient> apiClient, const AuthUser& user)> openDashboard;
    // Back to the start screen, to choose a company.
    std::function<void()> openStart;
};

// The sign-in state of one login screen: the company check, the two fields, the sign-in and its
// outcome. It owns the company's API client until it hands it over; every change is announced
// once through changed().
class LoginState : public QObject {
    Q_OBJECT
public:
    // `screen` is asked after every wait whether it is still shown.
    LoginState(std::optional<CompanyConnection> connection, Screen* screen, LoginDestinations destinations);
    ~LoginState() override;

    [[nodiscard]] const std::optional<CompanyConnection>& connection() const { return connection_; }
    [[nodiscard]] const QString& username() const { return username_; }
    [[nodiscard]] const QString& password() const { return password_; }
    [[nodiscard]] bool obscurePassword() const { return obscurePassword_; }
    [[nodiscard]] bool isSigningIn() const { return isSigningIn_; }
    [[nodiscard]] bool isVerifyingCompany() const { return isVerifyingCompany_; }
    [[nodiscard]] bool apiClientHandedOver() const { return apiClientHandedOver_; }
    [[nodiscard]] const std::optional<CompanyIdentity>& company() const { return company_; }
    [[nodiscard]] const std::optional<QString>& companyError() const { return companyError_; }
    [[nodiscard]] const std::optional<QString>& signInError() const { return signInError_; }
    // The fields, the show/hide button, the sign-in button and Enter accept input only then.
    [[nodiscard]] bool formEnabled() const;
    // Null once handed over to the dashboard.
    [[nodiscard]] ApiClient* apiClient() const { return apiClient_.get(); }
    // Runs the screen's entrance once; the screen starts it after its first frame. It belongs to
    // the screen and goes with it.
    [[nodiscard]] AnimationController& cinematicController() const { return *cinematicController_; }

    // The texts as typed; they do not count as a change of state.
    void setUsername(const QString& text) { username_ = text; }
    void setPassword(const QString& text) { password_ = text; }

    // Runs the company check; bound to "RETRY". Never throws.
    QCoro::Task<> loadCompany();
    // Signs in with the two fields as they stand; does nothing unless the form is enabled. Never throws.
    QCoro::Task<> signIn();
    void toggleObscurePassword();
    // Leaves for the start screen; does nothing while signing in.
    void chooseCompany();
    // The screen goes away: aborts what is running by closing the client, unless it was handed over.
    void release();

signals:
    void changed();

private:
    void finishCompanyCheck(std::optional<CompanyIdentity> company, std::optional<QString> error);
    [[nodiscard]] QString webErpTitle() const;

    std::optional<CompanyConnection> connection_;
    QPointer<Screen> screen_;
    LoginDestinations destinations_;
    std::unique_ptr<ApiClient> apiClient_;
    std::unique_ptr<AuthRepository> authRepository_;
    std::unique_ptr<CompanyRepository> companyRepository_;
    QString username_;
    QString password_;
    bool obscurePassword_ = true;
    bool isSigningIn_ = false;
    bool isVerifyingCompany_ = true;
    bool apiClientHandedOver_ = false;
    std::optional<CompanyIdentity> company_;
    std::optional<QString> companyError_;
    std::optional<QString> signInError_;
    AnimationController* cinematicController_;
};

} // namespace corvane
