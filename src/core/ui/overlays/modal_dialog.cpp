/*
 * Covers a host widget with a dimmed page and a centred card, and holds keyboard and mouse there
 * until it closes. open() installs an application-wide event filter, sizes the card through
 * place() and sends the focus inside; focus changes, dismissal keys and presses beside the card
 * then come back through the handlers here. Dismissals pass tryDismiss(), which may refuse, on
 * their way to close(). Closing and destruction while open both end in finish(), which emits
 * closed() once.
 */
#include "core/ui/overlays/modal_dialog.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/accessible_roles.h"
#include "core/ui/widgets/focus.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/wrapping_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {
namespace {

constexpr qreal cornerRadius = 20;
constexpr TextStyle titleStyle{20, QFont::DemiBold};
constexpr int sectionGap = 16;
constexpr int actionGap = 8;

bool isDismissKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back || event->matches(QKeySequence::Back);
}

// Visibility is asked relative to `root`, so a control counts even while the host is not on the
// screen. Null is not usable.
bool isUsable(const QWidget* widget, const QWidget* root)
{
    return widget && widget->isVisibleTo(root) && widget->isEnabled();
}

// The open dialog that `widget` belongs to, if any.
const ModalDialog* enclosingDialog(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* dialog = qobject_cast<const ModalDialog*>(widget); dialog && dialog->isOpen())
            return dialog;
    }
    return nullptr;
}

} // namespace

ModalDialog::ModalDialog(QWidget* host)
    : QWidget(host), card_(new QWidget(this)), title_(makeLabel<WrappingLabel>({}, titleStyle.font(), Theme::lightGold, card_))
{
    setAttribute(Qt::WA_NoMousePropagation);
    // Lets the dialog itself take the focus, the last resort of focusInside() when the card has no
    // control to offer.
    setFocusPolicy(Qt::StrongFocus);
    // Read as a dialog, named by its title.
    setAccessibleRole(*this, QAccessible::Dialog);
    card_->setAccessibleName(QStringLiteral("dialog"));

    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    column->setSpacing(sectionGap);
    column->addWidget(title_);
    bodySlot_ = new QVBoxLayout;
    bodySlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bodySlot_);
    actionRow_ = new QHBoxLayout;
    actionRow_->setContentsMargins(0, actionGap, 0, 0);
    actionRow_->setSpacing(actionGap);
    actionRow_->addStretch(1);
    column->addLayout(actionRow_);

    host->installEventFilter(this);
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusInside(now); });
    // Hidden explicitly, or the dialog would appear together with its host when that is shown.
    hide();
}

ModalDialog::~ModalDialog()
{
    // The focus moves while the children go, after this body: the dialog must not hear of it then.
    disconnect(focusWatch_);
    if (open_) {
        open_ = false;
        qApp->removeEventFilter(this);
        finish();
    }
}

void ModalDialog::setContent(const QString& title, const QColor& titleColor, QWidget* body,
                             const std::vector<QAbstractButton*>& actions, QAbstractButton* defaultAction)
{
    // A rebuild keeps the focus on the action of the same name, if there is one again.
    const QWidget* focused = QApplication::focusWidget();
    const bool focusWasInside = focused && isAncestorOf(focused);
    const QString focusedAction = focusWasInside ? focused->accessibleName() : QString();

    title_->setText(title);
    setLabelColor(title_, titleColor);
    setAccessibleName(title);

    // In with the new before the old goes, so that the focus never falls out of the card.
    QPointer<QWidget> oldBody = body_;
    const std::vector<QPointer<QAbstractButton>> oldActions = std::exchange(actions_, {});
    body_ = body;
    if (body) {
        bodySlot_->addWidget(body);
        body->show();
    }
    for (QAbstractButton* action : actions) {
        actions_.emplace_back(action);
        actionRow_->addWidget(action);
        action->show();
    }
    defaultAction_ = defaultAction;

    const auto discard = [this](QWidget* widget) {
        if (!widget)
            return;
        bodySlot_->removeWidget(widget);
        actionRow_->removeWidget(widget);
        widget->hide();
        // Later: the rebuild may run from inside a handler of the old content.
        widget->deleteLater();
    };
    if (oldBody != body)
        discard(oldBody);
    for (const QPointer<QAbstractButton>& old : oldActions) {
        if (std::find(actions.begin(), actions.end(), old.data()) == actions.end())
            discard(old);
    }

    if (!open_)
        return;
    place();
    if (!focusWasInside)
        return;
    // An empty name matches nothing, or an unnamed field that had the focus would hand it to an
    // unnamed button. If "Retry" had the focus and a usable "Retry" is among the new actions, that
    // one gets it; otherwise the focus moves only when it is not on a usable control inside.
    const auto same = std::find_if(actions_.begin(), actions_.end(), [&](const QPointer<QAbstractButton>& action) {
        return isUsable(action, card_) && !focusedAction.isEmpty() && action->accessibleName() == focusedAction;
    });
    if (same != actions_.end())
        (*same)->setFocus(Qt::OtherFocusReason);
    else if (!QApplication::focusWidget() || !isAncestorOf(QApplication::focusWidget()) ||
             !isUsable(QApplication::focusWidget(), card_))
        focusInside();
}

void ModalDialog::setMaxBodyWidth(int width)
{
    maxBodyWidth_ = width;
    if (open_)
        place();
}

void ModalDialog::open()
{
    if (open_)
        return;
    QWidget* focused = QApplication::focusWidget();
    // Only a widget outside the dialog is remembered, for close() to give the focus back; the
    // pointer turns null if that widget is deleted meanwhile.
    focusBeforeOpening_ = focused && !isAncestorOf(focused) ? focused : nullptr;
    open_ = true;
    qApp->installEventFilter(this);
    place();
    show();
    raise();
    focusInside();
}

void ModalDialog::close()
{
    if (!open_)
        return;
    // Cleared before hide(), which moves the focus: keepFocusInside() would otherwise pull it back
    // into the closing dialog.
    open_ = false;
    qApp->removeEventFilter(this);
    hide();
    if (focusBeforeOpening_)
        focusBeforeOpening_->setFocus(Qt::OtherFocusReason);
    // After the focus has gone back, so that a slot of closed() that moves it has the last word.
    finish();
    deleteLater();
}

void ModalDialog::finish()
{
    if (finished_)
        return;
    // Set before the signal, so a slot that leads back here does not emit it again.
    finished_ = true;
    emit closed();
}

void ModalDialog::tryDismiss()
{
    if (!canClose_ || canClose_())
        close();
}

QString ModalDialog::title() const
{
    return title_->text();
}

std::vector<QAbstractButton*> ModalDialog::actions() const
{
    std::vector<QAbstractButton*> shown;
    for (const QPointer<QAbstractButton>& action : actions_) {
        if (action && !action->isHidden())
            shown.push_back(action);
    }
    return shown;
}

QRect ModalDialog::cardGeometry() const
{
    return card_->geometry();
}

void ModalDialog::place()
{
    const QWidget* host = parentWidget();
    setGeometry(host->rect());
    // With a body width of 520 the card wants 520 + 48 = 568. A host 800 wide leaves 752, so the
    // card gets 568 at x = 116; a host 400 wide cuts it to 352 at x = 24; a host narrower than
    // both margins gives 0, not a negative width.
    const int width = std::max(0, std::min(maxBodyWidth_ + 2 * cardPadding, host->width() - 2 * hostMargin));
    QLayout* layout = card_->layout();
    // Content may have changed in this very turn; the layout's measures are cached until then.
    layout->invalidate();
    // Wrapping text grows taller as the card narrows, so the height is asked for at the final
    // width.
    const int wanted = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    const int height = std::max(0, std::min(wanted, host->height() - 2 * hostMargin));
    card_->setGeometry((host->width() - width) / 2, (host->height() - height) / 2, width, height);
    // The card's surface and border are painted by this widget, so moving card_ alone would leave
    // the old outline behind.
    update();
}

void ModalDialog::focusInside()
{
    if (isUsable(defaultAction_, card_))
        defaultAction_->setFocus(Qt::OtherFocusReason);
    else if (!focusFirstControl(card_))
        setFocus(Qt::OtherFocusReason);
}

void ModalDialog::keepFocusInside(QWidget* now)
{
    // `now` is null when no widget of the application has the focus, as after a switch to another
    // program; that and focus in other windows are left alone.
    if (!open_ || !now || now == this || isAncestorOf(now) || now->window() != window())
        return;
    // Another open dialog holds its own focus.
    if (enclosingDialog(now))
        return;
    focusInside();
}

bool ModalDialog::focusNextPrevChild(bool next)
{
    // Closing: the focus leaves with the default rules.
    if (!open_)
        return QWidget::focusNextPrevChild(next);
    cycleFocusWithin(card_, next);
    return true;
}

bool ModalDialog::event(QEvent* event)
{
    // Window shortcuts of the page beneath stay silent: their keys come here as key presses.
    if (event->type() == QEvent::ShortcutOverride && open_) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool ModalDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && open_)
        place();
    // Dismissal keys are taken before the focused control sees them: a button would turn the
    // platform's back keys (Alt+Left) into a focus move.
    if (event->type() == QEvent::KeyPress && open_ && watched->isWidgetType() &&
        (watched == this || isAncestorOf(static_cast<QWidget*>(watched))) &&
        isDismissKey(static_cast<QKeyEvent*>(event))) {
        // The key is swallowed even when canClose_ refuses, so it does not go on to the focused
        // control.
        tryDismiss();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ModalDialog::keyPressEvent(QKeyEvent* event)
{
    // Reached by keys the focused control did not use. The click may close the dialog, but its
    // deletion is deferred, so this handler can finish.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isUsable(defaultAction_, card_))
        defaultAction_->click();
    // Nothing reaches the page beneath.
    event->accept();
}

void ModalDialog::mousePressEvent(QMouseEvent* event)
{
    const bool beside = !card_->geometry().contains(event->position().toPoint());
    if (beside && (!closesOnTapOutside_ || closesOnTapOutside_()))
        tryDismiss();
    event->accept();
}

void ModalDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintDialogOverScrim(painter, rect(), card_->geometry());
}

// Leaves its pen, brush and render hint set on the painter; a caller that draws more must set or
// save its own.
void paintDialogOverScrim(QPainter& painter, const QRect& overlay, const QRect& card)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(overlay, Theme::scrim);
    painter.setPen(QPen(Theme::cardBorder, 1.0));
    painter.setBrush(Theme::surface);
    // A pen 1 wide lies centred on its path: for a card at x = 116 the inset puts the left line at
    // 116.5, filling just pixel column 116.
    painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

} // namespace corvane
