#pragma once

#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/implicit_transition.h"
#include "core/ui/effects/breathing_glow.h"
#include "core/ui/effects/soft_shadow.h"
#include "core/ui/widgets/hover_button.h"

#include <QPixmap>
#include <QRegion>

#include <optional>

class QLabel;

namespace corvane {

class ShimmerBand;
class Spinner;
struct SignInButtonStyle;

// The card's main action, the full width of the card. Enabled it is gold with a gold glow beneath
// (which the card draws, since it lies on the card); disabled it is a flat grey, and the two fills
// cross-fade. It shows a spinner alone while signing in, a spinner and "VERIFYING COMPANY" while
// the company check runs, and otherwise "SIGN IN" with an arrow. Only an active button takes
// clicks and shows the click cursor; it grows slightly and its glow strengthens while the pointer
// is over it, and a band of light sweeps across it.
class PremiumSignInButton : public HoverButton {
    Q_OBJECT
public:
    enum class Content { signingIn, verifyingCompany, signIn };

    explicit PremiumSignInButton(const SignInButtonStyle& st, QWidget* parent = nullptr);

    // Its height follows the style.
    void setStyle(const SignInButtonStyle& st);
    void setStatus(bool enabled, bool isSigningIn, bool isVerifyingCompany);
    [[nodiscard]] Content content() const { return content_; }
    // The words on the button; empty while the spinner stands alone.
    [[nodiscard]] QString label() const;
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] QSize sizeHint() const override;

    // True from an entry of the pointer made while the button was active until the pointer
    // leaves, whatever the button does meanwhile. It hides the plain hover flag of HoverButton.
    [[nodiscard]] bool isHovered() const { return hovered_; }
    [[nodiscard]] qreal scale() const { return scale_.value(); }
    // How much of the gold fill shows over the grey one: 1 enabled, 0 disabled, between while they
    // cross-fade.
    [[nodiscard]] qreal fillGoldShare() const { return goldShare_.value(); }
    // The glow fades with the gold fill.
    [[nodiscard]] qreal glowStrength() const { return goldShare_.value(); }
    // The glow as drawn now, its strength in the colour's opacity.
    [[nodiscard]] SoftShadow glow() const;
    // The light band's box before its slant, in the button's pixels; none unless active.
    [[nodiscard]] std::optional<QRectF> shimmerBand() const;
    [[nodiscard]] const AnimationController& shimmerController() const { return shimmerController_; }

    // The glow lies outside the button, so its parent paints it, around `box` (the button's place).
    void paintGlow(QPainter& painter, const QRectF& box);
    // Where the glow may paint, in the parent's coordinates.
    [[nodiscard]] QRect glowArea() const;
    // Where the button's fill hides whatever lies beneath it, in the parent's coordinates: all of
    // it but its rounded corners (grown on hover, it still covers that); nothing while hidden.
    [[nodiscard]] QRegion opaqueArea() const;

signals:
    // The glow's look changed: the parent repaints glowArea().
    void glowChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(bool hovered);
    // The gold or the grey fill, drawn once per size and pixel ratio.
    [[nodiscard]] const QPixmap& fill(bool gold);

    [[nodiscard]] qreal cornerRadius() const;

    const SignInButtonStyle* st_;
    Content content_ = Content::signIn;
    bool hovered_ = false;
    ImplicitTransition scale_;
    // The decoration: the gold fill's share and the hover look of the glow, moving together.
    ImplicitTransition goldShare_;
    ImplicitTransition hoverShare_;
    BreathingGlow glow_;
    AnimationController shimmerController_;
    Spinner* spinner_;
    QLabel* label_;
    QLabel* arrow_;
    ShimmerBand* shimmer_;
    QPixmap goldFill_;
    QPixmap greyFill_;
};

} // namespace corvane
