#pragma once

#include "core/ui/effects/soft_shadow.h"
#include "core/ui/hover_button.h"

class QLabel;

namespace corvane {

class Spinner;

// The card's main action, the full width of the card. Enabled it is gold with a gold glow beneath
// (which the card draws, since it lies on the card); disabled it is a flat grey. It shows a
// spinner alone while signing in, a spinner and "VERIFYING COMPANY" while the company check runs,
// and otherwise "SIGN IN" with an arrow. Only an active button takes clicks and shows the click
// cursor.
class PremiumSignInButton : public HoverButton {
    Q_OBJECT
public:
    enum class Content { signingIn, verifyingCompany, signIn };

    explicit PremiumSignInButton(int height, QWidget* parent = nullptr);

    void setButtonHeight(int height);
    void setStatus(bool enabled, bool isSigningIn, bool isVerifyingCompany);
    [[nodiscard]] Content content() const { return content_; }
    // The words on the button; empty while the spinner stands alone.
    [[nodiscard]] QString label() const;
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] QSize sizeHint() const override;

    // The glow beneath an enabled button, at rest.
    [[nodiscard]] static SoftShadow restingGlow();
    static constexpr qreal cornerRadius = 15;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Content content_ = Content::signIn;
    Spinner* spinner_;
    QLabel* label_;
    QLabel* arrow_;
};

} // namespace corvane
