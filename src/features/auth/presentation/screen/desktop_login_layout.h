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
struct LoginSizes;

// The page from 600 wide: the brand bar; the hero panel (11 shares) beside the card region
// (8 shares), where the card stands at the right, centred vertically, scrolling when taller than
// the region; the footer row.
class DesktopLoginLayout : public QWidget {
    Q_OBJECT
public:
    DesktopLoginLayout(LoginState* state, FrostedBackdrop* backdrop, const LoginSizes& sizes,
                       QWidget* parent = nullptr);

    void setSizes(const LoginSizes& sizes);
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
