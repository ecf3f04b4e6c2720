#pragma once

#include "features/auth/presentation/backdrop/frosted_backdrop.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace corvane {

class ActionButton;
class ErrorPanel;
class IconButton;
class LoginState;
class LuxuryTextField;
class PremiumSignInButton;
struct LoginCardStyle;

// The frosted glass card with the sign-in form. It shows the login state it is given and runs the
// state's operations from its controls; the typed texts live in the state, so a new card (after a
// change of layout) starts with them.
class LuxuryLoginCard : public QWidget {
    Q_OBJECT
public:
    LuxuryLoginCard(LoginState* state, FrostedBackdrop* backdrop, const LoginCardStyle& st, QWidget* parent = nullptr);

    void setStyle(const LoginCardStyle& st);
    // Brings every item up to date with the state.
    void refresh();

    [[nodiscard]] qreal cornerRadius() const;
    [[nodiscard]] QLabel* subtitle() const { return subtitle_; }
    [[nodiscard]] ErrorPanel* companyErrorPanel() const { return companyError_; }
    [[nodiscard]] ErrorPanel* signInErrorPanel() const { return signInError_; }
    [[nodiscard]] LuxuryTextField* usernameField() const { return username_; }
    [[nodiscard]] LuxuryTextField* passwordField() const { return password_; }
    [[nodiscard]] IconButton* showPasswordButton() const { return showPassword_; }
    [[nodiscard]] PremiumSignInButton* signInButton() const { return signIn_; }
    // The way back to the start screen; present only without a company connection, which has
    // "Change company" in its title bar instead.
    [[nodiscard]] ActionButton* chooseCompanyButton() const { return chooseCompany_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Enter in a field, once the form is filled in.
    void submit();
    // Tighter while an error panel shows, as the style asks.
    void updateSpacing();
    // The glass: the blurred scene behind the card under its tint, sheen and border, painted once
    // for its size and place and then drawn as it is.
    [[nodiscard]] const QPixmap& glass();

    LoginState* state_;
    FrostedBackdrop* backdrop_;
    const LoginCardStyle* st_;
    QVBoxLayout* column_;
    QLabel* title_;
    QLabel* subtitle_;
    ErrorPanel* companyError_;
    LuxuryTextField* username_;
    LuxuryTextField* password_;
    IconButton* showPassword_;
    ErrorPanel* signInError_;
    PremiumSignInButton* signIn_;
    ActionButton* chooseCompany_ = nullptr;
    struct GlassKey {
        FrostedBackdrop::Stamp backdrop;
        QSize size;
        qreal ratio = 0;
        qreal radius = 0;

        friend bool operator==(const GlassKey&, const GlassKey&) = default;
    };
    GlassKey glassKey_;
    QPixmap glass_;
};

} // namespace corvane
