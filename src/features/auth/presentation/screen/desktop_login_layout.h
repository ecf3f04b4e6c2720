#pragma once

#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace corvane {

class BreathingGoldFrame;
class FrostedBackdrop;
class HeroPanel;
class LoginState;
class LuxuryLoginCard;
class TopBrandBar;
struct LoginStyle;

// The page from the phone width up: the brand bar; the hero panel beside the card region (in the
// shares the style gives them), where the card stands at the right, centred vertically, scrolling when taller than
// the region; the footer row.
class DesktopLoginLayout : public QWidget {
    Q_OBJECT
public:
    DesktopLoginLayout(LoginState* state, FrostedBackdrop* backdrop, const LoginStyle& st, QWidget* parent = nullptr);

    void setStyle(const LoginStyle& st);
    void refresh();
    [[nodiscard]] LuxuryLoginCard* card() const { return card_; }

private:
    LoginState* state_;
    QVBoxLayout* column_;
    QHBoxLayout* brandRow_;
    QHBoxLayout* mainRow_;
    QHBoxLayout* footerRow_;
    TopBrandBar* brandBar_;
    HeroPanel* hero_;
    QScrollArea* cardRegion_;
    LuxuryLoginCard* card_;
    BreathingGoldFrame* frame_;
};

} // namespace corvane
