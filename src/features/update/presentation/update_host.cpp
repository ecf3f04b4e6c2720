#include "features/update/presentation/update_host.h"

#include "core/ui/navigation/shown_guard.h"
#include "features/update/models/update_texts.h"
#include "features/update/presentation/update_dialog_parts.h"
#include "features/update/presentation/update_progress_panel.h"

#include <QVBoxLayout>

#include <utility>

namespace corvane {
namespace {

const UpdateState checkingState{UpdateStatus::checking, std::nullopt, UpdateTexts::checking};

} // namespace

UpdateHost::UpdateHost(QWidget* child, QWidget* parent, CoordinatorFactory makeCoordinator, UpdateChecks checks)
    : QWidget(parent), child_(child), coordinator_(makeCoordinator()), checks_(checks)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!child_) {
        child_ = new QWidget(this);
        child_->setFixedSize(0, 0);
    }
    layout->addWidget(child_);
    // Made after the child went in, so that it lies above the screens and below the dialogs.
    progressPanel_ = new UpdateProgressPanel(this);
    progressPanel_->hide();
    // Once, after the first frame is on the screen: the check's connection and TLS set-up must
    // not delay it.
    if (checks_ == UpdateChecks::allowed)
        runAfterWindowFirstFrame(*this, [this] { (void)checkForUpdate(); });
}

UpdateHost::~UpdateHost()
{
    // The dialogs report their closing while the host can still take note of it.
    delete updateDialog_;
    delete resultDialog_;
}

bool UpdateHost::isMandatory() const
{
    const auto& result = coordinator_->lastCheckResult();
    return result && result->mandatory();
}

QCoro::Task<> UpdateHost::checkForUpdate()
{
    if (!isShown() || state_.status == UpdateStatus::checking || checks_ == UpdateChecks::turnedOff)
        co_return;
    setState(checkingState);
    const QPointer<UpdateHost> self(this);
    const std::shared_ptr<UpdateCoordinator> coordinator = coordinator_;
    QCoro::Task<UpdateState> checking = coordinator->check();
    const UpdateState result = co_await std::move(checking);
    if (!self || !self->isShown())
        co_return;
    setState(result);
    if (result.status == UpdateStatus::available)
        showUpdateDialog();
}

void UpdateHost::showUpdateDialog()
{
    if (updateDialogVisible_ || !isShown())
        return;
    const auto& result = coordinator_->lastCheckResult();
    const auto& manifest = coordinator_->verifiedManifest();
    if (!result || !manifest || (!result->mandatory() && postponed_))
        return;
    updateDialogVisible_ = true;
    updateDialog_ = new UpdateDialog(*this, result->mandatory(), *manifest);
    connect(updateDialog_, &ModalDialog::closed, this, [this] { updateDialogVisible_ = false; });
    updateDialog_->open();
}

void UpdateHost::showResultDialog()
{
    if (!isShown())
        return;
    if (resultDialog_ && resultDialog_->isOpen()) {
        resultDialog_->refreshDialog();
        return;
    }
    resultDialog_ = new UpdateResultDialog(*this);
    resultDialog_->open();
}

QCoro::Task<UpdateState> UpdateHost::downloadUpdate(std::function<void()> onUiChanged)
{
    return follow([](UpdateCoordinator& coordinator,
                     UpdateCoordinator::StateCallback onState) { return coordinator.downloadAndVerify(std::move(onState)); },
                  std::move(onUiChanged));
}

QCoro::Task<UpdateState> UpdateHost::installVerifiedUpdate(std::function<void()> onUiChanged)
{
    return follow([](UpdateCoordinator& coordinator,
                     UpdateCoordinator::StateCallback onState) { return coordinator.installVerifiedUpdate(std::move(onState)); },
                  std::move(onUiChanged));
}

QCoro::Task<UpdateState> UpdateHost::follow(Operation operation, std::function<void()> onUiChanged)
{
    if (!isShown())
        co_return UpdateState{UpdateStatus::failed, std::nullopt, interfaceGoneMessage};
    const QPointer<UpdateHost> self(this);
    const auto apply = [self, onUiChanged = std::move(onUiChanged)](const UpdateState& state) {
        // Changes that arrive after the host has gone are dropped.
        if (!self || !self->isShown())
            return;
        self->setState(state);
        if (onUiChanged)
            onUiChanged();
    };
    const std::shared_ptr<UpdateCoordinator> coordinator = coordinator_;
    // Arguments and the task are named: temporaries that live across a co_await are not safe
    // with every compiler we build with.
    UpdateCoordinator::StateCallback onState = apply;
    QCoro::Task<UpdateState> running = operation(*coordinator, std::move(onState));
    const UpdateState final = co_await std::move(running);
    apply(final);
    co_return final;
}

void UpdateHost::setState(const UpdateState& state)
{
    state_ = state;
    const bool showProgress = UpdateDialogParts::isBusy(state.status) && !isMandatory();
    if (showProgress) {
        progressPanel_->showState(state);
        placeProgressPanel();
    }
    progressPanel_->setVisible(showProgress);
    emit stateChanged();
}

void UpdateHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeProgressPanel();
}

void UpdateHost::placeProgressPanel()
{
    const int height = progressPanel_->heightForWidth(width());
    const int panelHeight = height > 0 ? height : progressPanel_->sizeHint().height();
    progressPanel_->setGeometry(0, this->height() - panelHeight, width(), panelHeight);
}

} // namespace corvane
