#pragma once

#include "core/ui/overlays/modal_dialog.h"
#include "features/update/models/update_manifest.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace corvane {

class UpdateHost;

// Offers the release the last check found and, once the user starts it, follows its download
// and installation through the host's current state. A mandatory update cannot be dismissed; an
// optional one hands its download over to the host's progress panel.
class UpdateDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int maxWidth = 520;

    UpdateDialog(UpdateHost& host, bool mandatory, UpdateManifest manifest);

    // The user started the download or the installation from this dialog.
    [[nodiscard]] bool isStarted() const { return started_; }
    [[nodiscard]] bool isMandatory() const { return mandatory_; }

    // The download button's press.
    QCoro::Task<> startDownload();
    // The install button's press.
    QCoro::Task<> installUpdate();
    // Rebuilds from the host's current state while the dialog is open.
    void refreshDialog();

private:
    void rebuild();
    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] bool isLaunched() const;

    QPointer<UpdateHost> host_;
    bool mandatory_;
    UpdateManifest manifest_;
    bool started_ = false;
};

} // namespace corvane
