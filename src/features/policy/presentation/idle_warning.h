#pragma once

#include "core/ui/overlays/modal_dialog.h"

namespace corvane {

// The last minute before the sign-out for inactivity: says so, and offers to stay.
class IdleWarning : public ModalDialog {
    Q_OBJECT
public:
    explicit IdleWarning(QWidget* host);

    // Opens the dialog and has screen readers announce it.
    void announce();

    static constexpr auto message = "You will be signed out in 60 seconds.";
    static constexpr auto stayLabel = "Stay signed in";

signals:
    void staySignedIn();
};

} // namespace corvane
