#include "features/auth/presentation/login_state.h"

#include "core/text/display_text.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/navigation/shown_guard.h"
#include "features/auth/models/auth_exception.h"
#include "features/auth/presentation/login_style.h"
#include "features/auth/presentation/login_texts.h"

#include <QApplication>
#include <QWidget>

namespace corvane {
namespace {

std::unique_ptr<ApiClient> makeApiClient(const std::optional<CompanyConnection>& connection)
{
    if (!connection)
        return std::make_unique<ApiClient>();
    return std::make_unique<ApiClient>(connection->apiBaseUrl, connection->companyId);
}

} // namespace

LoginState::LoginState(std::optional<CompanyConnection> connection, Screen* screen, LoginDestinations destinations)
    : connection_(std::move(connection)),
      screen_(screen),
      destinations_(std::move(destinations)),
      apiClient_(makeApiClient(connection_)),
      authRepository_(std::make_unique<AuthRepository>(*apiClient_)),
      companyRepository_(std::make_unique<CompanyRepository>(*apiClient_)),
      // Both sets of the style share the entrance.
      cinematicController_(new AnimationController(screen, loginStyle(false).reveal.duration))
{
}

LoginState::~LoginState()
{
    release();
}

bool LoginState::formEnabled() const
{
    return !isSigningIn_ && !isVerifyingCompany_ && company_.has_value() && !companyError_.has_value();
}

void LoginState::release()
{
    if (apiClient_ && !apiClientHandedOver_)
        apiClient_->close();
}

void LoginState::toggleObscurePassword()
{
    obscurePassword_ = !obscurePassword_;
    emit changed();
}

void LoginState::chooseCompany()
{
    if (!isSigningIn_)
        destinations_.openStart();
}

QCoro::Task<> LoginState::loadCompany()
{
    const ShownGuard shown(screen_, this);
    if (shown) {
        isVerifyingCompany_ = true;
        companyError_.reset();
        emit changed();
    }
    std::optional<CompanyIdentity> company;
    std::optional<QString> error;
    try {
        const CompanyBootstrap bootstrap = co_await companyRepository_->fetchBootstrap();
        if (!shown)
            co_return;
        if (bootstrap.configured() && bootstrap.company())
            company = bootstrap.company();
        else
            error = QString::fromUtf8(LoginTexts::notConfigured);
    } catch (const CompanyBootstrapException& failure) {
        error = QString::fromStdString(failure.message());
    } catch (...) {
        error = QString::fromUtf8(LoginTexts::companyCheckFailed);
    }
    if (shown)
        finishCompanyCheck(std::move(company), std::move(error));
}

void LoginState::finishCompanyCheck(std::optional<CompanyIdentity> company, std::optional<QString> error)
{
    company_ = std::move(company);
    companyError_ = std::move(error);
    isVerifyingCompany_ = false;
    emit changed();
}

QCoro::Task<> LoginState::signIn()
{
    if (isSigningIn_ || isVerifyingCompany_ || !company_)
        co_return;
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    isSigningIn_ = true;
    signInError_.reset();
    emit changed();

    const ShownGuard shown(screen_, this);
    try {
        const LoginResult result = co_await authRepository_->login(username_.toStdString(), password_.toStdString());
        if (!shown)
            co_return;
        // The password leaves the form, and with it the screen, at once.
        password_.clear();
        emit changed();
        if (connection_) {
            const Uri handoff = co_await authRepository_->createWebErpHandoff();
            if (!shown)
                co_return;
            apiClient_->clearAccessToken();
            destinations_.openWebErp(handoff, webErpTitle());
        } else {
            apiClientHandedOver_ = true;
            destinations_.openDashboard(std::move(apiClient_), result.user());
        }
    } catch (const AuthException& failure) {
        if (shown)
            // The message may be the server's own, of any length.
            signInError_ = displayText(failure.message());
    } catch (...) {
        if (shown)
            signInError_ = QString::fromUtf8(LoginTexts::unexpectedSignInError);
    }
    if (shown) {
        isSigningIn_ = false;
        emit changed();
    }
}

QString LoginState::webErpTitle() const
{
    if (company_ && !company_->name().empty())
        return displayText(company_->name());
    return QString::fromStdString(connection_->companyName);
}

} // namespace corvane
