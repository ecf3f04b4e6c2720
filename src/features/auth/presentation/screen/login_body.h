#pragma once

#include "features/auth/presentation/backdrop/frosted_backdrop.h"
#include "features/auth/presentation/login_style.h"

#include <QWidget>

namespace corvane {

class CinematicAtmosphere;
class DesktopLoginLayout;
class LoginState;
class LuxuryBackground;
class LuxuryLoginCard;
class MobileLoginLayout;

// Everything below the title bar: the background, its atmosphere and the layout that fits the
// body's size, switched as the body is resized. The background and the atmosphere follow the
// screen's entrance; a new layout's regions take it where it is.
class LoginBody : public QWidget {
    Q_OBJECT
public:
    explicit LoginBody(LoginState* state, QWidget* parent = nullptr);

    // Brings the layout up to date with the login state.
    void refresh();
    [[nodiscard]] LoginLayoutChoice layoutChoice() const { return choice_; }
    [[nodiscard]] LuxuryLoginCard* card() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(LoginLayoutChoice choice);
    void followReveal();

    LoginState* state_;
    LuxuryBackground* background_;
    CinematicAtmosphere* atmosphere_;
    FrostedBackdrop backdrop_;
    DesktopLoginLayout* desktop_ = nullptr;
    MobileLoginLayout* mobile_ = nullptr;
    LoginLayoutChoice choice_;
};

} // namespace corvane
