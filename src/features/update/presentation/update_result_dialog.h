#pragma once

#include "core/ui/overlays/modal_dialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace corvane {

class UpdateHost;

// Reports how an optional download ended and follows the host's current state while open: a
// verified installer can be installed from here, a failure only acknowledged. A click beside it
// never closes it, and nothing does while the installer is being launched or has been.
class UpdateResultDialog : public ModalDialog {
    Q_OBJECT
public:
    explicit UpdateResultDialog(UpdateHost& host);

    // The install button's press.
    QCoro::Task<> installUpdate();
    // Rebuilds from the host's current state while the dialog is open.
    void refreshDialog();

private:
    void rebuild();

    QPointer<UpdateHost> host_;
};

} // namespace corvane
