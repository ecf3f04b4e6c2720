/*
 * Stacks the background, the atmosphere and one page layout in the same rectangle, and picks the
 * layout by size. Crossing between mobile and desktop deletes one layout and builds the other,
 * while a change of compactness only restyles the desktop one. Once the constructor has run
 * arrange, exactly one of desktop_ and mobile_ is set between calls, and card() and refresh()
 * count on that.
 */
#include "features/auth/presentation/screen/login_body.h"

#include "core/ui/animation/animation_controller.h"
#include "features/auth/presentation/backdrop/cinematic_atmosphere.h"
#include "features/auth/presentation/backdrop/luxury_background.h"
#include "features/auth/presentation/card/luxury_login_card.h"
#include "features/auth/presentation/card/luxury_text_field.h"
#include "features/auth/presentation/login_reveal.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/desktop_login_layout.h"
#include "features/auth/presentation/screen/mobile_login_layout.h"

#include <QLineEdit>
#include <QResizeEvent>

namespace corvane {
namespace {

// Where the keyboard was in the card, so that a new card can take it over.
struct FieldFocus {
    bool inPassword = false;
    int cursor = 0;
};

// Gives nothing when neither text field has the focus, for instance when it is on a button; a new
// layout then leaves the focus alone. With the cursor after the fourth character of the password
// it gives {true, 4}.
std::optional<FieldFocus> fieldFocus(const LuxuryLoginCard* card)
{
    if (!card)
        return std::nullopt;
    for (const LuxuryTextField* field : {card->usernameField(), card->passwordField()}) {
        if (field->edit()->hasFocus())
            return FieldFocus{field == card->passwordField(), field->edit()->cursorPosition()};
    }
    return std::nullopt;
}

// The background, its atmosphere, the glass's blur and the entrance are the same in either set.
const LoginStyle& sharedStyle()
{
    return loginStyle(false);
}

} // namespace

LoginBody::LoginBody(LoginState* state, QWidget* parent)
    : QWidget(parent),
      state_(state),
      background_(new LuxuryBackground(sharedStyle().background, this)),
      atmosphere_(new CinematicAtmosphere(sharedStyle().atmosphere, this)),
      backdrop_(this, sharedStyle())
{
    setMinimumSize(1, 1);
    // The body has not been laid out yet, so this choice is provisional and the first resize makes
    // it again. A layout is needed at once all the same: the login screen calls refresh() from its
    // own constructor.
    arrange(chooseLoginLayout(size()));
    const AnimationController& cinematic = state_->cinematicController();
    connect(&cinematic, &AnimationController::ticked, this, &LoginBody::followReveal);
    // Applies the controller's present value without waiting for a first tick.
    followReveal();
}

void LoginBody::followReveal()
{
    const double stage = LoginReveal::at(sharedStyle().reveal, state_->cinematicController().value()).background;
    background_->setReveal(stage);
    atmosphere_->setReveal(stage);
}

LuxuryLoginCard* LoginBody::card() const
{
    return desktop_ ? desktop_->card() : mobile_->card();
}

void LoginBody::refresh()
{
    if (desktop_)
        desktop_->refresh();
    else
        mobile_->refresh();
}

void LoginBody::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The body has no layout manager, so its children are sized by hand here and in arrange.
    for (QWidget* layer : {static_cast<QWidget*>(background_), static_cast<QWidget*>(atmosphere_)})
        layer->setGeometry(rect());
    arrange(chooseLoginLayout(event->size()));
}

void LoginBody::arrange(LoginLayoutChoice choice)
{
    const bool firstTime = !desktop_ && !mobile_;
    // Same kind of layout: keep its widgets and at most restyle them. The first call must not come
    // here, since choice_ holds no real choice yet and there is no layout to resize.
    if (!firstTime && choice.mobile == choice_.mobile) {
        if (desktop_ && choice.compact != choice_.compact)
            desktop_->setStyle(loginStyle(choice.compact));
        choice_ = choice;
        (desktop_ ? static_cast<QWidget*>(desktop_) : mobile_)->setGeometry(rect());
        return;
    }

    // Must be read before the deletes, which take the old card and its fields with them.
    const std::optional<FieldFocus> focus = firstTime ? std::nullopt : fieldFocus(card());
    delete desktop_;
    delete mobile_;
    desktop_ = nullptr;
    mobile_ = nullptr;
    QWidget* layout = nullptr;
    if (choice.mobile)
        layout = mobile_ = new MobileLoginLayout(state_, &backdrop_, loginStyle(choice.compact), this);
    else
        layout = desktop_ = new DesktopLoginLayout(state_, &backdrop_, loginStyle(choice.compact), this);
    choice_ = choice;
    layout->setGeometry(rect());
    // A child made after its parent is on screen stays hidden until it is shown. As the newest
    // child it also lies above the background and the atmosphere.
    layout->show();
    if (focus) {
        QLineEdit* edit = (focus->inPassword ? card()->passwordField() : card()->usernameField())->edit();
        edit->setFocus();
        edit->setCursorPosition(focus->cursor);
    }
}

} // namespace corvane
