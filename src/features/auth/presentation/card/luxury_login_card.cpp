/*
 * Builds the sign-in form and keeps it in step with a login state held elsewhere. Edits and clicks
 * go to the state, and refresh copies the state back into the widgets. The card does not connect
 * refresh to the state itself, so it has to be called from outside after a change. setStyle
 * applies sizes and fonts, and the constructor ends by running both. Painting is separate: a
 * cached picture of the glass is drawn first and the sign-in button's glow over it, beneath the
 * child widgets.
 */
#include "features/auth/presentation/card/luxury_login_card.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/effects/paint_by_rect.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/error_panel.h"
#include "core/ui/widgets/focus.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/rule.h"
#include "features/auth/presentation/backdrop/frosted_backdrop.h"
#include "features/auth/presentation/card/luxury_text_field.h"
#include "features/auth/presentation/card/premium_sign_in_button.h"
#include "features/auth/presentation/card/security_point.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/login_style.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {
namespace {

// The symbols of the security points, beside their words in LoginTexts.
constexpr Icon securityPointIcons[] = {Icon::lockOutline, Icon::fingerprint, Icon::shield, Icon::desktopWindows};
// securityPointsRow walks both arrays with one index, so a difference in length must stop the
// build.
static_assert(std::size(securityPointIcons) == std::size(LoginTexts::securityPoints));

// The row is returned without an owner and passes to the card's column through addLayout, while
// its widgets belong to `parent` from the start. The equal stretches of the two rules keep the
// words centred.
QHBoxLayout* secureAccessDivider(const LoginCardStyle& st, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(st.dividerSpacing);
    row->addWidget(new Rule(Qt::Horizontal, Theme::rule, 1, parent), 1, Qt::AlignVCenter);
    row->addWidget(makeLabel(QString::fromUtf8(LoginTexts::secureAccess), st.divider.font(), Theme::gold, parent));
    row->addWidget(new Rule(Qt::Horizontal, Theme::rule, 1, parent), 1, Qt::AlignVCenter);
    return row;
}

QHBoxLayout* securityPointsRow(const SecurityPointStyle& st, QWidget* parent)
{
    // Spread evenly: equal free space before, between and after the four.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(1);
    for (std::size_t i = 0; i < std::size(securityPointIcons); ++i) {
        const LoginTexts::TwoLines& point = LoginTexts::securityPoints[i];
        row->addWidget(new SecurityPoint(st, securityPointIcons[i], QString::fromUtf8(point.first),
                                         QString::fromUtf8(point.second), parent));
        row->addStretch(1);
    }
    return row;
}

} // namespace

// The state, backdrop and style are kept as pointers, not copied, so they must stay alive as long
// as the card uses them. The backdrop may be null, the state may not. Members are initialised in
// the order of their declaration, so password_ has to stay declared before showPassword_, which
// takes it as its parent.
LuxuryLoginCard::LuxuryLoginCard(LoginState* state, FrostedBackdrop* backdrop, const LoginCardStyle& st,
                                 QWidget* parent)
    : QWidget(parent),
      state_(state),
      backdrop_(backdrop),
      st_(&st),
      column_(new QVBoxLayout(this)),
      title_(makeLabel(QString::fromUtf8(LoginTexts::signIn), QFont(), Theme::nearWhite, this)),
      subtitle_(makeLabel(QString(), QFont(), Theme::coolGrey, this)),
      companyError_(new ErrorPanel(QString::fromUtf8(LoginTexts::retry), this)),
      username_(new LuxuryTextField(st.field, Icon::personOutline, QString::fromUtf8(LoginTexts::username), this)),
      password_(new LuxuryTextField(st.field, Icon::lockOutline, QString::fromUtf8(LoginTexts::password), this)),
      showPassword_(new IconButton(Icon::visibility, QString::fromUtf8(LoginTexts::showPassword), password_)),
      signInError_(new ErrorPanel(std::nullopt, this)),
      signIn_(new PremiumSignInButton(st.button, this))
{
    setObjectName(QStringLiteral("loginCard"));
    setAccessibleName(QString::fromUtf8(LoginTexts::signIn));
    companyError_->setObjectName(QStringLiteral("companyErrorPanel"));
    companyError_->actionButton()->setObjectName(QStringLiteral("retryButton"));
    // Read as a word, not spelt out as the capitals on the button would be.
    companyError_->actionButton()->setAccessibleName(QString::fromUtf8(LoginTexts::retrySpoken));
    companyError_->actionButton()->setAccessibleDescription(QString::fromUtf8(LoginTexts::retryDescription));
    username_->setObjectName(QStringLiteral("usernameField"));
    password_->setObjectName(QStringLiteral("passwordField"));
    showPassword_->setObjectName(QStringLiteral("showPasswordButton"));
    signInError_->setObjectName(QStringLiteral("signInErrorPanel"));
    signIn_->setObjectName(QStringLiteral("signInButton"));
    subtitle_->setWordWrap(true);

    // The desktop has no credential autofill group or autofill hints to give; what carries over
    // is that the password gets no suggestions, no correction and no capitals.
    username_->edit()->setInputMethodHints(Qt::ImhNoAutoUppercase);
    password_->edit()->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                                           | Qt::ImhNoAutoUppercase);
    // Clicking the eye keeps the caret in the password; the keyboard still reaches it with Tab.
    showPassword_->setFocusPolicy(Qt::TabFocus);
    password_->setTrailingButton(showPassword_);

    column_->setSpacing(0);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(st.headingSpacing);
    heading->addWidget(title_);
    heading->addWidget(subtitle_);
    column_->addLayout(heading);
    // This is the order from top to bottom. Both error panels have fixed places in it, and refresh
    // hides the ones without a message, so that they take no room.
    for (QWidget* item : std::initializer_list<QWidget*>{companyError_, username_, password_, signInError_, signIn_})
        column_->addWidget(item);
    column_->addLayout(secureAccessDivider(st, this));
    column_->addLayout(securityPointsRow(st.securityPoint, this));
    QLabel* closing = makeLabel(QString::fromUtf8(LoginTexts::closingLine), st.closing.font(),
                                Theme::mutedGrey, this);
    closing->setAlignment(Qt::AlignHCenter);
    column_->addWidget(closing);
    // Decided once, at construction. With a connection chooseCompany_ stays null, which is why
    // refresh tests it before use.
    if (!state_->connection()) {
        chooseCompany_ = new ActionButton(QString::fromUtf8(LoginTexts::chooseCompany), ActionButton::Style::text, this);
        chooseCompany_->setObjectName(QStringLiteral("chooseCompanyButton"));
        chooseCompany_->setFont(st.chooseCompany.font());
        chooseCompany_->setFixedHeight(st.chooseCompanyHeight);
        connect(chooseCompany_, &ActionButton::clicked, state_, &LoginState::chooseCompany);
        column_->addWidget(chooseCompany_, 0, Qt::AlignHCenter);
    }

    // textEdited reports the user's edits but not setText, so the texts that refresh writes into
    // the fields are not sent back to the state.
    connect(username_->edit(), &QLineEdit::textEdited, state_, &LoginState::setUsername);
    connect(password_->edit(), &QLineEdit::textEdited, state_, &LoginState::setPassword);
    for (QLineEdit* edit : {username_->edit(), password_->edit()}) {
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
            submitOrMoveOn({username_->edit(), password_->edit()}, edit, [this] { submit(); });
        });
    }
    connect(showPassword_, &IconButton::clicked, state_, &LoginState::toggleObscurePassword);
    // With the state as context the connection ends when the state is destroyed; when the card
    // goes, it ends with the panel, its child.
    connect(companyError_, &ErrorPanel::actionTriggered, state_, [this] { (void)state_->loadCompany(); });
    connect(signIn_, &PremiumSignInButton::clicked, state_, [this] { (void)state_->signIn(); });
    // The glow reaches outside the button and is painted by the card, so the card has to repaint
    // that area when the glow changes.
    connect(signIn_, &PremiumSignInButton::glowChanged, this, [this] { update(signIn_->glowArea()); });

    // Both calls need every widget to exist. The title and subtitle get their real fonts from the
    // first, the subtitle its text from the second.
    setStyle(st);
    refresh();
}

qreal LuxuryLoginCard::cornerRadius() const
{
    return st_->radius;
}

QSize LuxuryLoginCard::sizeHint() const
{
    // The style gives the preferred width, while the base class takes the height from the layout.
    return {st_->maxWidth, QWidget::sizeHint().height()};
}

// st_ is replaced first because updateSpacing reads it. The divider, security points, closing line
// and company button keep the style they were built with.
void LuxuryLoginCard::setStyle(const LoginCardStyle& st)
{
    st_ = &st;
    column_->setContentsMargins(st.paddingHorizontal, st.paddingVertical, st.paddingHorizontal, st.paddingVertical);
    updateSpacing();
    title_->setFont(st.title.font());
    subtitle_->setFont(st.subtitle.font());
    username_->setStyle(st.field);
    password_->setStyle(st.field);
    signIn_->setStyle(st.button);
    // The preferred width comes from the style, so the parent layout has to ask for the size hint
    // again.
    updateGeometry();
    update();
}

void LuxuryLoginCard::refresh()
{
    // Both flags are read before any field is switched below. `opening` is true only on the step
    // from closed to open: once the loop has enabled the user name field, the old state can no
    // longer be told.
    const bool enabled = state_->formEnabled();
    const bool opening = enabled && !username_->isEnabled();
    // While the form is closed the card holds the focus, rather than Qt passing it on to whatever
    // control follows in the window.
    if (!enabled && isAncestorOf(window()->focusWidget()))
        setFocus(Qt::OtherFocusReason);
    subtitle_->setText(state_->company() ? QString::fromUtf8(LoginTexts::subtitleVerified)
                                         : QString::fromUtf8(LoginTexts::subtitleVerifying));

    // The message first: a screen reader reads the panel as it turns showing.
    companyError_->setMessage(state_->companyError().value_or(QString()));
    companyError_->setVisible(state_->companyError().has_value());
    companyError_->setActionAvailable(!state_->isVerifyingCompany());

    // The texts are paired by address, so the loop compares the state's own strings.
    for (auto [field, text] : {std::pair{username_, &state_->username()}, std::pair{password_, &state_->password()}}) {
        field->setEnabled(enabled);
        // Setting a text moves the caret to the end. If the user types in the middle of a name,
        // the state already holds the same text, so the field is left alone and the caret stays
        // put.
        if (field->edit()->text() != *text)
            field->edit()->setText(*text);
    }
    password_->setObscured(state_->obscurePassword());
    showPassword_->setEnabled(enabled);
    // The words name what a click will do, not the present state: while the password is obscured,
    // the button offers to show it.
    const QString toggle = state_->obscurePassword() ? QString::fromUtf8(LoginTexts::showPassword) : QString::fromUtf8(LoginTexts::hidePassword);
    showPassword_->setIconSymbol(state_->obscurePassword() ? Icon::visibility : Icon::visibilityOff);
    showPassword_->setToolTip(toggle);
    showPassword_->setAccessibleName(toggle);

    // As above, the message is set before the panel shows; without an error the text is emptied
    // and the panel hidden.
    signInError_->setMessage(state_->signInError().value_or(QString()));
    signInError_->setVisible(state_->signInError().has_value());
    updateSpacing();

    signIn_->setStatus(enabled, state_->isSigningIn(), state_->isVerifyingCompany());
    if (chooseCompany_)
        chooseCompany_->setEnabled(!state_->isSigningIn());
    // The form opens with the user name to type, unless the user has put the focus on a control.
    const QWidget* focused = window()->focusWidget();
    // If the form closes while the password has the focus, the card takes it. The card has no tab
    // focus policy, so on reopening it does not count as the user's choice and the user name gets
    // the focus. A control reached with Tab in the meantime keeps it.
    if (opening && !(focused && (focused->focusPolicy() & Qt::TabFocus)))
        username_->edit()->setFocus(Qt::OtherFocusReason);
    update();
}

void LuxuryLoginCard::updateSpacing()
{
    // Reads the state rather than the panels, so the result does not depend on whether refresh has
    // updated them yet. One error is enough to tighten the whole column, since a box layout has a
    // single spacing.
    const bool errorShown = state_->companyError().has_value() || state_->signInError().has_value();
    column_->setSpacing(errorShown ? st_->spacingBesideError : st_->spacing);
}

void LuxuryLoginCard::submit()
{
    // Guards the path from the Enter key; a click on the button calls signIn directly.
    if (state_->formEnabled())
        (void)state_->signIn();
}

const QPixmap& LuxuryLoginCard::glass()
{
    const qreal ratio = devicePixelRatioF();
    // The picture is painted again when the backdrop's stamp, the size, the pixel ratio or the
    // corner radius changes. The null test keeps an unpainted pixmap from being returned.
    const GlassKey key{backdrop_ ? backdrop_->stamp(this) : FrostedBackdrop::Stamp{}, size(), ratio, cornerRadius()};
    if (key == glassKey_ && !glass_.isNull())
        return glass_;
    glassKey_ = key;
    // The pixmap is sized in device pixels: a card of 400 by 600 at a ratio of 1.5 needs 600 by
    // 900. Setting the ratio on it lets the code below keep to the widget's coordinates.
    glass_ = QPixmap((QSizeF(size()) * ratio).toSize());
    glass_.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, and the corners outside the rounded shape must stay
    // see-through.
    glass_.fill(Qt::transparent);

    const qreal radius = cornerRadius();
    QPainter painter(&glass_);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the border on whole pixels: in a card 400 wide the shape runs from 0.5 to 399.5, and
    // the pen 1 wide covers 0 to 400.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    if (backdrop_)
        backdrop_->paint(painter, this, shape);
    // The layers go from back to front: scene, tint, sheen, border. Without a backdrop the tint
    // lies straight on the transparent pixmap.
    QLinearGradient tint(box.topLeft(), box.bottomRight());
    tint.setColorAt(0.0, LoginColours::glassTop);
    tint.setColorAt(1.0, LoginColours::glassBottom);
    painter.fillPath(shape, tint);
    // The sheen fades over the upper part only: with a height of 500 and a depth of 0.4 it reaches
    // its bottom colour at 200, and that colour continues down to the edge.
    QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.top() + box.height() * st_->sheenDepth));
    sheen.setColorAt(0.0, st_->sheenTop);
    sheen.setColorAt(1.0, st_->sheenBottom);
    painter.fillPath(shape, sheen);
    painter.setPen(QPen(Theme::glassBorder, 1));
    painter.drawPath(shape);
    return glass_;
}

void LuxuryLoginCard::paintEvent(QPaintEvent* event)
{
    // The button's fill hides both the glass and the button's glow beneath it: as its light band
    // sweeps across, nothing here is drawn again.
    const QRegion shown = event->region() - signIn_->opaqueArea();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    // Fetched once before painting by rectangle, so the cache key is checked once per paint event.
    const QPixmap& picture = glass();
    paintByRect(painter, shown, [&](const QRect&) {
        painter.drawPixmap(QPointF(0, 0), picture);
        // Drawn after the glass so that the glow lies on top of it. The button is a direct child
        // of the card, so its geometry is already in the painter's coordinates.
        signIn_->paintGlow(painter, QRectF(signIn_->geometry()));
    });
}

} // namespace corvane
