#pragma once

#include "core/ui/effects/motion_effect.h"

#include <QPointF>
#include <QSizeF>

#include <chrono>

class QWidget;

namespace corvane {

class AnimationController;

// The login screen's entrance, run once by one controller: the background, the brand, the hero
// panel, the login card and the footer come in one after another.
inline constexpr std::chrono::milliseconds loginRevealDuration{4200};

// Where each region is in its entrance, 0 to 1 (the card's curve passes 1 and settles back).
struct LoginReveal {
    double background = 0;
    double brand = 0;
    double hero = 0;
    double login = 0;
    double footer = 0;

    // The stages at a value of the entrance's controller.
    [[nodiscard]] static LoginReveal at(double controllerValue);
};

// Where a region starts its entrance: offset as a share of its own size, and scale.
struct RevealStart {
    QPointF offset;
    qreal scale = 1;
};

namespace RevealStarts {
inline constexpr RevealStart topBrandBar{{-0.035, -0.035}, 1.0};
inline constexpr RevealStart mobileBrand{{0, -0.04}, 1.0};
inline constexpr RevealStart heroPanel{{-0.055, 0.015}, 1.0};
inline constexpr RevealStart desktopCard{{0.075, 0.015}, 0.965};
inline constexpr RevealStart mobileCard{{0, 0.045}, 0.975};
// The footer only fades in.
inline constexpr RevealStart footer{{0, 0}, 1.0};
} // namespace RevealStarts

// A region of `size` at stage `r` of its entrance: faded in by r, moved in from its start offset and
// grown from its start scale.
[[nodiscard]] MotionLook revealLook(double r, const RevealStart& start, QSizeF size);

// Shows `region` at its stage of the entrance that `controller` runs, from now on and for as long
// as both exist; `stage` picks the region's stage. A region made while the entrance runs, or
// after it, takes the entrance where it is.
void revealRegion(QWidget* region, const AnimationController& controller, double LoginReveal::*stage,
                  const RevealStart& start);

} // namespace corvane
