#include "features/erp/presentation/page_dialog.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/overlays/modal_dialog.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/text_field.h"
#include "core/ui/widgets/wrapping_label.h"
#include "features/erp/presentation/workspace_texts.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {
namespace {
constexpr TextStyle titleStyle{20, QFont::DemiBold};
constexpr TextStyle messageStyle{14};
constexpr int padding = 24;
constexpr int bodyWidth = 420;
constexpr int pageMargin = 24;
constexpr int sectionGap = 16;
constexpr int actionGap = 8;
} // namespace

PageDialog::PageDialog(Kind kind, const QUrl& origin, const QString& message, const QString& defaultAnswer,
                       bool offersToPreventMore, QWidget* page)
    : QWidget(page),
      card_(new QWidget(this)),
      title_(makeLabel<WrappingLabel>(origin.host() + QString::fromUtf8(WorkspaceTexts::pageSays), titleStyle.font(), Theme::lightGold,
                                      card_)),
      message_(makeLabel<WrappingLabel>(message, messageStyle.font(), Theme::nearWhite, card_)),
      ok_(new ActionButton(QString::fromUtf8(WorkspaceTexts::ok), ActionButton::Style::filled, card_))
{
    setAccessibleName(title_->text());
    card_->setAccessibleName(QStringLiteral("dialog"));
    // Clicks beside the card stay here: the page beneath is not to be used.
    setAttribute(Qt::WA_NoMousePropagation);

    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(sectionGap);
    column->addWidget(title_);
    column->addWidget(message_);
    if (kind == Kind::prompt) {
        answer_ = new TextField(QString::fromUtf8(WorkspaceTexts::answer), card_);
        answer_->setText(defaultAnswer);
        answer_->edit()->selectAll();
        column->addWidget(answer_);
    }
    if (offersToPreventMore) {
        auto* box = new QCheckBox(QString::fromUtf8(WorkspaceTexts::preventMore), card_);
        box->setFont(messageStyle.font());
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, Theme::nearWhite);
        box->setPalette(palette);
        preventMore_ = box;
        column->addWidget(box);
    }
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, actionGap, 0, 0);
    actions->setSpacing(actionGap);
    actions->addStretch(1);
    if (kind != Kind::alert) {
        cancel_ = new ActionButton(QString::fromUtf8(WorkspaceTexts::cancel), ActionButton::Style::text, card_);
        connect(cancel_, &QAbstractButton::clicked, this, [this] { emit finished(false); });
        actions->addWidget(cancel_);
    }
    actions->addWidget(ok_);
    connect(ok_, &QAbstractButton::clicked, this, [this] { emit finished(true); });
    column->addLayout(actions);

    page->installEventFilter(this);
    hide();
}

PageDialog::Answer PageDialog::ask(PageDialog* dialog)
{
    const QPointer<PageDialog> open = dialog;
    QEventLoop loop;
    bool accepted = false;
    connect(dialog, &PageDialog::finished, &loop, [&](bool yes) {
        accepted = yes;
        loop.quit();
    });
    connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog->place();
    dialog->show();
    dialog->raise();
    if (dialog->answer_)
        dialog->answer_->setFocus(Qt::OtherFocusReason);
    else
        dialog->ok_->setFocus(Qt::OtherFocusReason);
    loop.exec(QEventLoop::DialogExec);
    if (!open)
        return {};
    Answer answer{.preventMore = dialog->preventMore_ && dialog->preventMore_->isChecked()};
    if (accepted)
        answer.text = dialog->answer_ ? dialog->answer_->text() : QString();
    delete dialog;
    return answer;
}

void PageDialog::end()
{
    emit finished(false);
}

void PageDialog::place()
{
    const QWidget* page = parentWidget();
    setGeometry(page->rect());
    const int width = std::max(0, std::min(bodyWidth + 2 * padding, page->width() - 2 * pageMargin));
    QLayout* layout = card_->layout();
    const int wanted = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    const int height = std::max(0, std::min(wanted, page->height() - 2 * pageMargin));
    card_->setGeometry((page->width() - width) / 2, (page->height() - height) / 2, width, height);
}

bool PageDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void PageDialog::keyPressEvent(QKeyEvent* event)
{
    // The action buttons are no push buttons, so Enter is routed here: it presses the focused
    // one, or OK. Escape answers as the page's own Cancel would, an alert as read.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        (focused && focused != preventMore_ ? focused : ok_)->click();
    } else if (event->key() == Qt::Key_Escape) {
        (cancel_ ? cancel_ : ok_)->click();
    }
    // Nothing reaches the page beneath.
    event->accept();
}

void PageDialog::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void PageDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintDialogOverScrim(painter, rect(), card_->geometry());
}

} // namespace corvane
