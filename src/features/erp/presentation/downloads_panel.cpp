/*
 * Shows each download as a row that runs, ends once and stays until it is dismissed. While
 * running, showProgress feeds the status and the bar; showSaved and showFailed both go through
 * finish, which swaps the controls and ignores a second ending. The panel owns its rows and lists
 * them from its layout. It shows itself when a row is added and hides once the last one is gone.
 */
#include "features/erp/presentation/downloads_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/accessible_roles.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/linear_progress_bar.h"
#include "features/erp/presentation/workspace_texts.h"

#include <QAccessible>
#include <QChildEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int rowSpacing = 12;
constexpr int panelMarginX = 20;
constexpr int panelMarginY = 10;
constexpr int nameMinWidth = 120;

QString sizeText(qint64 bytes)
{
    // One decimal in the user's locale, in steps of 1024: 1536 bytes are 1.5 kB.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

DownloadRow::DownloadRow(const QString& fileName, QWidget* parent)
    : QWidget(parent),
      fileName_(fileName),
      name_(makeLabel(fileName, TextStyles::body.font(), Theme::nearWhite, this)),
      status_(makeLabel(QString(), TextStyles::caption.font(), Theme::coolGrey, this)),
      bar_(new LinearProgressBar(std::nullopt, this)),
      cancel_(new ActionButton(QString::fromUtf8(WorkspaceTexts::cancel), ActionButton::Style::text, this)),
      showInFolder_(new ActionButton(QString::fromUtf8(WorkspaceTexts::showInFolder), ActionButton::Style::text, this)),
      dismiss_(new ActionButton(QString::fromUtf8(WorkspaceTexts::dismiss), ActionButton::Style::text, this))
{
    // Announced as it appears and as it ends, named by what it says.
    setAccessibleRole(*this, QAccessible::AlertMessage);
    name_->setMinimumWidth(nameMinWidth);
    name_->setTextInteractionFlags(Qt::NoTextInteraction);
    cancel_->setAccessibleName(QString::fromUtf8(WorkspaceTexts::cancelDownloading).arg(fileName));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(rowSpacing);
    // Spare width is shared 2 to 3 between the name and the bar; the status takes what its text
    // needs.
    row->addWidget(name_, 2);
    row->addWidget(status_, 0);
    row->addWidget(bar_, 3, Qt::AlignVCenter);
    row->addWidget(cancel_);
    row->addWidget(showInFolder_);
    row->addWidget(dismiss_);
    // Hidden until the end, when finish exchanges them for Cancel.
    showInFolder_->hide();
    dismiss_->hide();
    connect(cancel_, &QAbstractButton::clicked, this, &DownloadRow::cancelRequested);
    connect(showInFolder_, &QAbstractButton::clicked, this, &DownloadRow::showInFolderRequested);
    // The signal goes out while the row still exists. Deletion is deferred because the button
    // being clicked is a child of this row and is still handling the click.
    connect(dismiss_, &QAbstractButton::clicked, this, [this] {
        emit dismissed();
        deleteLater();
    });
    showProgress(0, std::nullopt);
    setAccessibleName(QString::fromUtf8(WorkspaceTexts::downloading).arg(fileName));
    // Once it has been placed in the panel.
    QTimer::singleShot(0, this, &DownloadRow::announce);
}

QString DownloadRow::savedSentence(const QString& fileName)
{
    return QString::fromUtf8(WorkspaceTexts::saved).arg(fileName);
}

// Progress arriving after the end is dropped, so it cannot disturb the final state.
void DownloadRow::showProgress(qint64 receivedBytes, std::optional<qint64> totalBytes)
{
    if (!running_)
        return;
    // A missing or zero total leaves the bar without a value and avoids dividing by zero; 50 of
    // 200 bytes gives 0.25.
    const bool known = totalBytes && *totalBytes > 0;
    status_->setText(known ? QString::fromUtf8(WorkspaceTexts::bytesOfTotal).arg(sizeText(receivedBytes), sizeText(*totalBytes))
                           : sizeText(receivedBytes));
    bar_->setValue(known ? std::optional<double>(double(receivedBytes) / double(*totalBytes)) : std::nullopt);
}

void DownloadRow::showSaved()
{
    finish(savedSentence(fileName_), true);
}

void DownloadRow::showFailed(const QString& sentence)
{
    finish(sentence, false);
}

// The first ending wins: a failure reported after a save changes nothing.
void DownloadRow::finish(const QString& sentence, bool saved)
{
    if (!running_)
        return;
    running_ = false;
    // Asked before Cancel is hidden, since hiding a focused button takes the focus from it.
    const bool hadFocus = cancel_->hasFocus();
    name_->setText(sentence);
    setLabelColor(name_, saved ? Theme::nearWhite : Theme::errorText);
    status_->hide();
    bar_->hide();
    cancel_->hide();
    showInFolder_->setVisible(saved);
    dismiss_->show();
    // Set before announce(), so the alert finds the final sentence as the row's name.
    setAccessibleName(sentence);
    // The keyboard stays on the row whose Cancel it was on.
    if (hadFocus)
        (saved ? showInFolder_ : dismiss_)->setFocus(Qt::OtherFocusReason);
    announce();
}

QString DownloadRow::statusText() const
{
    // After the end the sentence stands in name_, and status_ still holds the last, now hidden,
    // progress.
    return running_ ? status_->text() : name_->text();
}

// Sends an alert for the row without moving the focus; the row's accessible name supplies the
// words.
void DownloadRow::announce()
{
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

DownloadsPanel::DownloadsPanel(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(panelMarginX, panelMarginY, panelMarginX, panelMarginY);
    column_->setSpacing(6);
    setAccessibleName(QString::fromUtf8(WorkspaceTexts::downloads));
    // Starts hidden, as there are no rows yet.
    hide();
}

// The panel owns the row, which deletes itself when dismissed, so a caller must not use the
// pointer after that.
DownloadRow* DownloadsPanel::addRow(const QString& fileName)
{
    auto* row = new DownloadRow(fileName, this);
    column_->addWidget(row);
    show();
    return row;
}

QList<DownloadRow*> DownloadsPanel::rows() const
{
    // In the order they were added; layout items that hold no DownloadRow are skipped.
    QList<DownloadRow*> list;
    for (int i = 0; i < column_->count(); ++i) {
        if (auto* row = qobject_cast<DownloadRow*>(column_->itemAt(i)->widget()))
            list << row;
    }
    return list;
}

// The rows are counted on a later turn of the event loop, when the removal is over. With the panel
// as its context, the timer's call is dropped if the panel is destroyed first.
void DownloadsPanel::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // The last row dismissed: nothing left to show.
    if (event->removed())
        QTimer::singleShot(0, this, [this] { setVisible(!rows().isEmpty()); });
}

void DownloadsPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::surface);
    painter.setPen(QPen(Theme::rule, 1.0));
    // At half a pixel down, a line one pixel wide fills exactly the top row of pixels.
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

} // namespace corvane
