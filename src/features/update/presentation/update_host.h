#pragma once

#include "features/update/models/update_checks.h"
#include "features/update/models/update_state.h"
#include "features/update/presentation/update_dialog.h"
#include "features/update/presentation/update_result_dialog.h"
#include "features/update/services/update_coordinator.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace corvane {

class UpdateProgressPanel;

// Encloses the navigator once for the life of the application, so that whatever it draws above
// the screens (update progress, dialogs, notices) outlives every navigation below it. It runs one
// update check after its first frame and, when a newer release is offered, leads the user through
// its download, verification and installation with the dialogs and the progress panel it lays
// over the current screen.
class UpdateHost : public QWidget {
    Q_OBJECT
public:
    using CoordinatorFactory = std::function<std::unique_ptr<UpdateCoordinator>()>;

    // `child` is the navigator; without one the host encloses an empty box of size 0 x 0.
    // `makeCoordinator` runs once, here. With checks turned off no check ever runs, so the update
    // subsystem sends nothing.
    explicit UpdateHost(QWidget* child, QWidget* parent = nullptr,
                        CoordinatorFactory makeCoordinator = &UpdateCoordinator::production,
                        UpdateChecks checks = UpdateChecks::allowed);
    ~UpdateHost() override;

    [[nodiscard]] QWidget* child() const { return child_; }
    [[nodiscard]] const UpdateState& currentState() const { return state_; }
    // The last check offered an update the publisher requires.
    [[nodiscard]] bool isMandatory() const;
    [[nodiscard]] bool isUpdateDialogVisible() const { return updateDialogVisible_; }
    [[nodiscard]] bool isPostponed() const { return postponed_; }
    // Exists and is visible: its operations change nothing once it is not.
    [[nodiscard]] bool isShown() const { return isVisible(); }

    [[nodiscard]] UpdateProgressPanel* progressPanel() const { return progressPanel_; }
    [[nodiscard]] UpdateDialog* updateDialog() const { return updateDialog_; }
    [[nodiscard]] UpdateResultDialog* resultDialog() const { return resultDialog_; }

    // Runs the coordinator's check unless one is running, and offers what it found.
    QCoro::Task<> checkForUpdate();
    // Opens the update dialog for the last check's release, unless it is open or was postponed.
    void showUpdateDialog();
    // The download and verification of the offered installer; `onUiChanged` runs after each
    // change of the current state while the host is shown.
    QCoro::Task<UpdateState> downloadUpdate(std::function<void()> onUiChanged = {});
    QCoro::Task<UpdateState> installVerifiedUpdate(std::function<void()> onUiChanged);
    // Opens the dialog that reports how an optional download ended and can start the installation.
    void showResultDialog();
    // The user chose "Later": the update dialog of an optional update does not open again.
    void postpone() { postponed_ = true; }

    static constexpr auto interfaceGoneMessage = "Update interface is no longer available.";

signals:
    // After every change of the current state.
    void stateChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using Operation = std::function<QCoro::Task<UpdateState>(UpdateCoordinator&, UpdateCoordinator::StateCallback)>;

    QCoro::Task<UpdateState> follow(Operation operation, std::function<void()> onUiChanged);
    void setState(const UpdateState& state);
    void placeProgressPanel();

    QPointer<QWidget> child_;
    // Shared with the operations in flight, so that the services outlive a wait that ends after
    // the host has gone.
    std::shared_ptr<UpdateCoordinator> coordinator_;
    UpdateState state_;
    bool updateDialogVisible_ = false;
    bool postponed_ = false;
    UpdateChecks checks_;
    UpdateProgressPanel* progressPanel_ = nullptr;
    QPointer<UpdateDialog> updateDialog_;
    QPointer<UpdateResultDialog> resultDialog_;
};

} // namespace corvane
