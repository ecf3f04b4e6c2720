#pragma once

#include "core/ui/navigation/screen.h"
#include "features/auth/presentation/login_style.h"
#include "features/company/models/company_connection.h"

#include <optional>

namespace corvane {

class IconButton;
class LoginBody;
class LoginState;
class LuxuryLoginCard;
class TitleBar;

// Sign-in for one company, or for the default company API without a connection.
class LoginScreen : public Screen {
    Q_OBJECT
public:
    explicit LoginScreen(std::optional<CompanyConnection> connection, QWidget* parent = nullptr);

    [[nodiscard]] const std::optional<CompanyConnection>& connection() const { return connection_; }
    [[nodiscard]] LoginState* state() const { return state_; }
    // Present only with a connection.
    [[nodiscard]] TitleBar* titleBar() const { return titleBar_; }
    [[nodiscard]] IconButton* changeCompanyButton() const { return changeCompany_; }
    // The sign-in form of the layout on show; a change between desktop and mobile replaces it.
    [[nodiscard]] LuxuryLoginCard* card() const;
    [[nodiscard]] LoginLayoutChoice layoutChoice() const;

protected:
    // Without a connection: Escape, or the mouse's back button, on this screen leaves to choose a
    // company.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void onRemoved() override;

private:
    void rebuild();
    // Whether an event goes to this screen or a widget on it.
    [[nodiscard]] bool isInputHere(QObject* receiver) const;

    std::optional<CompanyConnection> connection_;
    LoginState* state_;
    TitleBar* titleBar_ = nullptr;
    IconButton* changeCompany_ = nullptr;
    LoginBody* body_ = nullptr;
};

} // namespace corvane
