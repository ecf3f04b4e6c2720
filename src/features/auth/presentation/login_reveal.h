#pragma once

#include "core/ui/effects/motion_effect.h"
#include "features/auth/presentation/login_style.h"

#include <QSizeF>

class QWidget;

namespace corvane {

class AnimationController;

// Where each region is in its entrance, 0 to 1 (the card's curve passes 1 and settles back).
struct LoginReveal {
    double background = 0;
    double brand = 0;
    double hero = 0;
    double login = 0;
    double footer = 0;

    // The stages at a value of the entrance's controller.
    [[nodiscard]] static LoginReveal at(const RevealStyle& st, double controllerValue);
};

// A region of `size` at stage `r` of its entrance: faded in by r, moved in from its start offset and
// grown from its start scale.
[[nodiscard]] MotionLook revealLook(double r, const RevealStart& start, QSizeF size);

// Shows `region` at its stage of the entrance that `controller` runs, from now on and for as long
// as both exist; `stage` picks the region's stage. A region made while the entrance runs, or
// after it, takes the entrance where it is.
void revealRegion(QWidget* region, const AnimationController& controller, const RevealStyle& st,
                  double LoginReveal::*stage, const RevealStart& start);

} // namespace corvane
