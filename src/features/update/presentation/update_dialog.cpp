#include "features/update/presentation/update_dialog.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/labels.h"
#include "features/update/models/update_texts.h"
#include "features/update/presentation/update_dialog_parts.h"
#include "features/update/presentation/update_host.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {
namespace {

constexpr TextStyle versionStyle{15, QFont::DemiBold};

// Rebuilds the dialog after each change of the host's state, while the dialog exists.
std::function<void()> refresher(QPointer<UpdateDialog> dialog)
{
    return [dialog] {
        if (dialog)
            dialog->refreshDialog();
    };
}

} // namespace

UpdateDialog::UpdateDialog(UpdateHost& host, bool mandatory, UpdateManifest manifest)
    : ModalDialog(&host), host_(&host), mandatory_(mandatory), manifest_(std::move(manifest))
{
    setMaxBodyWidth(maxWidth);
    setCanClose([this] { return !mandatory_ && !isBusy() && !isLaunched(); });
    setClosesOnTapOutside([this] { return !mandatory_; });
    rebuild();
}

bool UpdateDialog::isBusy() const
{
    return host_ && UpdateDialogParts::isBusy(host_->currentState().status);
}

bool UpdateDialog::isLaunched() const
{
    return host_ && host_->currentState().status == UpdateStatus::installerLaunched;
}

void UpdateDialog::refreshDialog()
{
    if (isOpen())
        rebuild();
}

void UpdateDialog::rebuild()
{
    if (!host_)
        return;
    const UpdateState& state = host_->currentState();
    const bool busy = isBusy();
    const bool failedHere = started_ && state.status == UpdateStatus::failed;
    const bool readyHere = started_ && state.status == UpdateStatus::readyToInstall;

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const QString version = QString::fromUtf8(UpdateTexts::versionPrefix) + QString::fromStdString(manifest_.version().releaseVersion());
    column->addWidget(makeLabel(version, versionStyle.font(), Theme::nearWhite, body));
    const QString notes = QString::fromStdString(manifest_.releaseNotes());
    column->addWidget(UpdateDialogParts::text(notes.isEmpty() ? QString::fromUtf8(UpdateTexts::defaultNotes) : notes, Theme::coolGrey, body));
    if (mandatory_)
        column->addWidget(UpdateDialogParts::text(QString::fromUtf8(UpdateTexts::requiredLine), Theme::warning, body));
    if (busy)
        column->addWidget(UpdateDialogParts::busyRow(state, QString::fromUtf8(UpdateTexts::preparing), body));
    if (failedHere) {
        const QString message = state.message ? QString::fromStdString(*state.message) : QString::fromUtf8(UpdateTexts::preparationFailed);
        column->addWidget(UpdateDialogParts::text(message, Theme::error, body));
    }
    if (readyHere) {
        column->addWidget(UpdateDialogParts::text(QString::fromUtf8(UpdateTexts::verifiedLine), Theme::success, body));
        if (mandatory_)
            column->addWidget(UpdateDialogParts::text(QString::fromUtf8(UpdateTexts::installRequiredLine), Theme::warning, body));
    }

    std::vector<QAbstractButton*> actions;
    QAbstractButton* main = nullptr;
    if (!mandatory_ && !started_) {
        auto* later = new ActionButton(QString::fromUtf8(UpdateTexts::later), ActionButton::Style::text);
        connect(later, &QAbstractButton::clicked, this, [this] {
            if (host_)
                host_->postpone();
            close();
        });
        actions.push_back(later);
    }
    if (!busy && !readyHere && !isLaunched()) {
        auto* download = new ActionButton(failedHere ? QString::fromUtf8(UpdateTexts::retry) : QString::fromUtf8(UpdateTexts::download),
                                          ActionButton::Style::filled);
        download->setLeadingIcon(failedHere ? Icon::refresh : Icon::download);
        connect(download, &QAbstractButton::clicked, this, [this] { (void)startDownload(); });
        actions.push_back(download);
        main = download;
    }
    if (readyHere) {
        main = UpdateDialogParts::installButton();
        connect(main, &QAbstractButton::clicked, this, [this] { (void)installUpdate(); });
        actions.push_back(main);
    }
    setContent(mandatory_ ? QString::fromUtf8(UpdateTexts::mandatoryTitle) : QString::fromUtf8(UpdateTexts::optionalTitle), Theme::lightGold, body, actions, main);
}

QCoro::Task<> UpdateDialog::startDownload()
{
    const QPointer<UpdateHost> host = host_;
    if (!host)
        co_return;
    const UpdateStatus status = host->currentState().status;
    if (started_ && (status == UpdateStatus::downloading || status == UpdateStatus::verifying))
        co_return;
    started_ = true;
    rebuild();
    const QPointer<UpdateDialog> self(this);
    if (mandatory_) {
        // The dialog stays open and follows the download.
        QCoro::Task<UpdateState> download = host->downloadUpdate(refresher(self));
        co_await std::move(download);
        if (self)
            self->refreshDialog();
        co_return;
    }
    // The progress panel follows an optional download; the result dialog reports its end.
    close();
    QCoro::Task<UpdateState> download = host->downloadUpdate();
    const UpdateState final = co_await std::move(download);
    if (host && host->isShown() &&
        (final.status == UpdateStatus::failed || final.status == UpdateStatus::readyToInstall))
        host->showResultDialog();
}

QCoro::Task<> UpdateDialog::installUpdate()
{
    const QPointer<UpdateHost> host = host_;
    if (!host || host->currentState().status != UpdateStatus::readyToInstall)
        co_return;
    started_ = true;
    rebuild();
    QCoro::Task<UpdateState> install = host->installVerifiedUpdate(refresher(QPointer<UpdateDialog>(this)));
    co_await std::move(install);
}

} // namespace corvane
