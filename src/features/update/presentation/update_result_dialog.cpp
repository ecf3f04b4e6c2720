#include "features/update/presentation/update_result_dialog.h"

#include "core/theme/theme_palette.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/linear_progress_bar.h"
#include "features/update/models/update_texts.h"
#include "features/update/presentation/update_dialog.h"
#include "features/update/presentation/update_dialog_parts.h"
#include "features/update/presentation/update_host.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {
namespace {

bool isLaunching(UpdateStatus status)
{
    return status == UpdateStatus::installing || status == UpdateStatus::installerLaunched;
}

} // namespace

UpdateResultDialog::UpdateResultDialog(UpdateHost& host) : ModalDialog(&host), host_(&host)
{
    setMaxBodyWidth(UpdateDialog::maxWidth);
    setCanClose([this] { return host_ && !isLaunching(host_->currentState().status); });
    setClosesOnTapOutside([] { return false; });
    rebuild();
}

void UpdateResultDialog::refreshDialog()
{
    if (isOpen())
        rebuild();
}

void UpdateResultDialog::rebuild()
{
    if (!host_)
        return;
    const UpdateState& state = host_->currentState();
    const QString message = state.message ? QString::fromStdString(*state.message) : QString();

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    std::vector<QAbstractButton*> actions;
    QAbstractButton* main = nullptr;
    QString title;

    switch (state.status) {
    case UpdateStatus::readyToInstall: {
        title = QString::fromUtf8(UpdateTexts::verifiedTitle);
        column->addWidget(UpdateDialogParts::text(QString::fromUtf8(UpdateTexts::verifiedBody), Theme::coolGrey, body));
        main = UpdateDialogParts::installButton();
        connect(main, &QAbstractButton::clicked, this, [this] { (void)installUpdate(); });
        auto* later = new ActionButton(QString::fromUtf8(UpdateTexts::later), ActionButton::Style::text);
        connect(later, &QAbstractButton::clicked, this, &ModalDialog::close);
        actions = {main, later};
        break;
    }
    case UpdateStatus::installing:
        title = QString::fromUtf8(UpdateTexts::installingTitle);
        column->addWidget(UpdateDialogParts::text(message, Theme::nearWhite, body));
        column->addWidget(new LinearProgressBar(std::nullopt, body));
        break;
    case UpdateStatus::installerLaunched:
        title = QString::fromUtf8(UpdateTexts::launchedTitle);
        column->addWidget(UpdateDialogParts::text(message, Theme::nearWhite, body));
        break;
    default: {
        title = QString::fromUtf8(UpdateTexts::failedTitle);
        column->addWidget(UpdateDialogParts::text(state.message ? message : QString::fromUtf8(UpdateTexts::operationFailed), Theme::nearWhite, body));
        main = new ActionButton(QString::fromUtf8(UpdateTexts::close), ActionButton::Style::filled);
        connect(main, &QAbstractButton::clicked, this, &ModalDialog::close);
        actions = {main};
        break;
    }
    }
    const QColor titleColor = state.status == UpdateStatus::failed ? Theme::error : Theme::lightGold;
    setContent(title, titleColor, body, actions, main);
}

QCoro::Task<> UpdateResultDialog::installUpdate()
{
    const QPointer<UpdateHost> host = host_;
    if (!host || host->currentState().status != UpdateStatus::readyToInstall)
        co_return;
    const QPointer<UpdateResultDialog> self(this);
    std::function<void()> refresh = [self] {
        if (self)
            self->refreshDialog();
    };
    QCoro::Task<UpdateState> install = host->installVerifiedUpdate(std::move(refresh));
    co_await std::move(install);
}

} // namespace corvane
