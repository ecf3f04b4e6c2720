/*
 * Joins the login state, the optional title bar and the body into one screen, and turns the
 * state's outcomes into navigation. The state speaks to the screen in two ways: its changed signal
 * leads to rebuild, and the destination callbacks leave for another screen. Input that means
 * "back" is caught by a filter on the whole application, which is in place from the constructor
 * until onRemoved.
 */
#include "features/auth/presentation/screen/login_screen.h"

#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/routes.h"
#include "core/ui/navigation/shown_guard.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/title_bar.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/login_texts.h"
#include "features/auth/presentation/screen/login_body.h"
#include "features/company/data/api_client.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {

// The event's type is tested before each cast, as the cast itself checks nothing. Presses count,
// releases do not.
bool isWayBack(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress)
        return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
    if (event.type() == QEvent::MouseButtonPress)
        return static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
    return false;
}

} // namespace

LoginScreen::LoginScreen(std::optional<CompanyConnection> connection, QWidget* parent)
    : Screen(parent), connection_(std::move(connection)), state_(nullptr)
{
    setAccessibleName(QString::fromUtf8(LoginTexts::signIn));
    LoginDestinations destinations{
        .openWebErp =
            [this](const Uri& handoffUri, const QString& companyName) {
                // A company connection is a precondition of this destination, as connection_ is
                // dereferenced for the new screen.
                if (Navigator* nav = navigator())
                    nav->replace(nav->routes().erpScreen(handoffUri, companyName, *connection_));
            },
        .openDashboard =
            [this](std::unique_ptr<ApiClient> apiClient, const AuthUser& user) {
                // The client is moved on only when there is a navigator. Otherwise it is destroyed
                // as this callback returns, and its destructor closes it.
                if (Navigator* nav = navigator())
                    nav->replace(nav->routes().dashboardScreen(std::move(apiClient), user));
            },
        .openStart =
            [this] {
                if (Navigator* nav = navigator())
                    nav->removeAllAndPush(nav->routes().startScreen());
            },
    };
    state_ = new LoginState(connection_, this, std::move(destinations));
    // Puts the state in the screen's object tree, so that it is deleted with the screen.
    state_->setParent(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Without a connection titleBar_ and changeCompany_ stay null, which is why rebuild tests the
    // button first.
    if (connection_) {
        titleBar_ = new TitleBar(QString::fromStdString(connection_->companyName), this);
        changeCompany_ = new IconButton(Icon::business, QString::fromUtf8(LoginTexts::changeCompany), titleBar_);
        changeCompany_->setObjectName(QStringLiteral("changeCompanyButton"));
        connect(changeCompany_, &IconButton::clicked, state_, &LoginState::chooseCompany);
        titleBar_->addLeading(changeCompany_);
        column->addWidget(titleBar_);
    }
    // Escape and the back button go to whichever widget of the screen holds the focus or lies
    // under the pointer, and a text field keeps them; the application sees them first.
    qApp->installEventFilter(this);
    body_ = new LoginBody(state_, this);
    column->addWidget(body_, 1);

    // Connected only now because rebuild goes through body_, which has to exist by then.
    connect(state_, &LoginState::changed, this, &LoginScreen::rebuild);
    rebuild();
    // The company check's result is taken only while the screen is shown, so it starts no earlier.
    runAfterFirstFrame(*this, [this] { (void)state_->loadCompany(); });
    // The entrance is timed from the first painted frame, which builds every cached picture.
    runAfterFirstPaint(*this, [this] { state_->cinematicController().forward(); });
}

LuxuryLoginCard* LoginScreen::card() const
{
    return body_->card();
}

LoginLayoutChoice LoginScreen::layoutChoice() const
{
    return body_->layoutChoice();
}

void LoginScreen::onRemoved()
{
    // The filter goes first, so that no later Escape can call chooseCompany on a state already
    // released.
    qApp->removeEventFilter(this);
    state_->release();
}

void LoginScreen::rebuild()
{
    if (changeCompany_)
        changeCompany_->setEnabled(!state_->isSigningIn());
    body_->refresh();
}

// Sees the events of the whole application, so the cheap test of the event's kind comes first.
// Returning true ends delivery: Escape typed in the password field leaves the screen and the field
// does not receive it. While signing in, the event travels on as usual.
bool LoginScreen::eventFilter(QObject* watched, QEvent* event)
{
    // "Change company", as its buttons are, except while signing in.
    if (isWayBack(*event) && isInputHere(watched) && !state_->isSigningIn()) {
        state_->chooseCompany();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

bool LoginScreen::isInputHere(QObject* receiver) const
{
    // Qt hands a key press to the window object before the focused widget, and the filter sees
    // both. The window object is not a widget, so it is passed over here and must not reach the
    // cast below.
    if (!receiver->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(receiver);
    // isAncestorOf stops at window borders, so Escape in a dialog opened over the screen stays
    // with that dialog.
    return widget == this || isAncestorOf(widget);
}

void LoginScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::loginPage);
}

} // namespace corvane
