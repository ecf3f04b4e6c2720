#include "features/auth/presentation/login_reveal.h"

#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_interval.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr Interval backgroundStage{0.0, 0.3, Curves::easeOutCubic};
constexpr Interval brandStage{0.12, 0.48, Curves::easeOutCubic};
constexpr Interval heroStage{0.28, 0.7, Curves::easeOutCubic};
constexpr Interval loginStage{0.48, 0.88, Curves::easeOutBack};
constexpr Interval footerStage{0.74, 1.0, Curves::easeOut};

// The card's curve passes its resting place by up to a tenth of the way before it settles.
constexpr qreal overshoot = 1.1;

// How far the region's picture may travel beyond its rect in its entrance.
QMargins reachFor(const RevealStart& start, QSizeF size)
{
    const int across = int(std::ceil(std::abs(start.offset.x()) * size.width() * overshoot
                                     + (1 - start.scale) * size.width() / 2)) + 1;
    const int down = int(std::ceil(std::abs(start.offset.y()) * size.height() * overshoot
                                   + (1 - start.scale) * size.height() / 2)) + 1;
    return {across, down, across, down};
}

// Keeps one region at its stage: follows the controller's frames and the region's size, and lets
// the region rest once the entrance is over.
class RegionReveal final : public QObject {
public:
    RegionReveal(QWidget* region, const AnimationController& controller, double LoginReveal::*stage,
                 const RevealStart& start)
        : QObject(region), region_(region), controller_(&controller), stage_(stage), start_(start)
    {
        connect(&controller, &AnimationController::ticked, this, &RegionReveal::show);
        region->installEventFilter(this);
        show();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            show();
        return false;
    }

private:
    void show()
    {
        if (!controller_)
            return;
        const QSizeF size = region_->size();
        const MotionLook look = revealLook(LoginReveal::at(controller_->value()).*stage_, start_, size);
        applyMotion(region_, look, reachFor(start_, size));
        // Over: the region rests, and nothing here runs again.
        if (look.isAtRest() && controller_->value() >= 1)
            deleteLater();
    }

    QWidget* region_;
    QPointer<const AnimationController> controller_;
    double LoginReveal::*stage_;
    RevealStart start_;
};

} // namespace

LoginReveal LoginReveal::at(double controllerValue)
{
    return {backgroundStage.at(controllerValue), brandStage.at(controllerValue), heroStage.at(controllerValue),
            loginStage.at(controllerValue), footerStage.at(controllerValue)};
}

MotionLook revealLook(double r, const RevealStart& start, QSizeF size)
{
    if (r == 1)
        return {};
    const double away = 1 - r;
    return {std::clamp(r, 0.0, 1.0),
            QPointF(away * start.offset.x() * size.width(), away * start.offset.y() * size.height()),
            start.scale + (1 - start.scale) * r};
}

void revealRegion(QWidget* region, const AnimationController& controller, double LoginReveal::*stage,
                  const RevealStart& start)
{
    new RegionReveal(region, controller, stage, start);
}

} // namespace corvane
