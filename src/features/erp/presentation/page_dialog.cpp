#include "features/erp/presentation/page_dialog.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/action_button.h"
#include "core/ui/labels.h"
#include "core/ui/text_field.h"
#include "core/ui/wrapping_label.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr TextStyle titleStyle{20, QFont::DemiBold};
constexpr TextStyle messageStyle{14};
constexpr int padding = 24;
constexpr int bodyWidth = 420;
constexpr int sectionGap = 16;
constexpr int actionGap = 8;
} // namespace

PageDialog::PageDialog(Kind kind, const QUrl& origin, const QString& message, const QString& defaultAnswer,
                       QWidget* parent)
    : QDialog(parent),
      title_(makeLabel<WrappingLabel>(origin.host() + QStringLiteral(" says"), titleStyle.font(), Theme::lightGold,
                                      this)),
      message_(makeLabel<WrappingLabel>(message, messageStyle.font(), Theme::nearWhite, this)),
      ok_(new ActionButton(QStringLiteral("OK"), ActionButton::Style::filled, this))
{
    setWindowTitle(title_->text());
    setAccessibleName(title_->text());
    setWindowModality(Qt::WindowModal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(sectionGap);
    column->addWidget(title_);
    column->addWidget(message_);
    if (kind == Kind::prompt) {
        answer_ = new TextField(QStringLiteral("Answer"), this);
        answer_->setText(defaultAnswer);
        answer_->edit()->selectAll();
        column->addWidget(answer_);
    }
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, actionGap, 0, 0);
    actions->setSpacing(actionGap);
    actions->addStretch(1);
    if (kind != Kind::alert) {
        cancel_ = new ActionButton(QStringLiteral("Cancel"), ActionButton::Style::text, this);
        connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
        actions->addWidget(cancel_);
    }
    actions->addWidget(ok_);
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    column->addLayout(actions);

    // Wide enough to read, as tall as the wrapped text needs.
    setFixedWidth(bodyWidth + 2 * padding);
    adjustSize();
    if (answer_)
        answer_->setFocus(Qt::OtherFocusReason);
    else
        ok_->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> PageDialog::ask(Kind kind, const QUrl& origin, const QString& message,
                                       const QString& defaultAnswer, QWidget* parent)
{
    // On the heap: the window it belongs to may go while the dialog is open, taking it along.
    const QPointer<PageDialog> dialog = new PageDialog(kind, origin, message, defaultAnswer, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    const QString answer = dialog->answer_ ? dialog->answer_->text() : QString();
    delete dialog.data();
    if (!accepted)
        return std::nullopt;
    return answer;
}

void PageDialog::keyPressEvent(QKeyEvent* event)
{
    // The action buttons are no push buttons, so Enter is routed here: it presses the focused
    // one, or OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        (focused ? focused : ok_)->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PageDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::dialogFill);
    painter.setPen(QPen(Theme::cardBorder, 1.0));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace corvane
