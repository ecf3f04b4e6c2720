#pragma once

#include <QWidget>

namespace corvane {

class CompactCompanyHeader;
class FrostedBackdrop;
class LoginState;
class LuxuryLoginCard;
struct LoginStyle;

// The page below the phone width: one scrolling column of the brand, the company header, the compact
// card across the column and the footer line. No hero panel, no capabilities, no tagline.
class MobileLoginLayout : public QWidget {
    Q_OBJECT
public:
    MobileLoginLayout(LoginState* state, FrostedBackdrop* backdrop, const LoginStyle& st, QWidget* parent = nullptr);

    void refresh();
    [[nodiscard]] LuxuryLoginCard* card() const { return card_; }

private:
    LoginState* state_;
    CompactCompanyHeader* header_;
    LuxuryLoginCard* card_;
};

} // namespace corvane
