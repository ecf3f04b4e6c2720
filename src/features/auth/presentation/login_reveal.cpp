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

// How far the region's picture may travel beyond its rect in its entrance.
QMargins reachFor(const RevealStart& start, QSizeF size, qreal overshoot)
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
    RegionReveal(QWidget* region, const AnimationController& controller, const RevealStyle& st,
                 double LoginReveal::*stage, const RevealStart& start)
        : QObject(region), region_(region), controller_(&controller), st_(st), stage_(stage), start_(start)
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
        const MotionLook look = revealLook(LoginReveal::at(st_, controller_->value()).*stage_, start_, size);
        applyMotion(region_, look, reachFor(start_, size, st_.overshoot));
        // Over: the region rests, and nothing here runs again.
        if (look.isAtRest() && controller_->value() >= 1)
            deleteLater();
    }

    QWidget* region_;
    QPointer<const AnimationController> controller_;
    const RevealStyle& st_;
    double LoginReveal::*stage_;
    RevealStart start_;
};

} // namespace

LoginReveal LoginReveal::at(const RevealStyle& st, double controllerValue)
{
    return {st.backgroundStage.at(controllerValue), st.brandStage.at(controllerValue),
            st.heroStage.at(controllerValue), st.loginStage.at(controllerValue), st.footerStage.at(controllerValue)};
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

void revealRegion(QWidget* region, const AnimationController& controller, const RevealStyle& st,
                  double LoginReveal::*stage, const RevealStart& start)
{
    new RegionReveal(region, controller, st, stage, start);
}

} // namespace corvane
