#include "features/auth/presentation/backdrop/cinematic_atmosphere.h"

#include "core/ui/animation/animation_curve.h"
#include "features/auth/presentation/backdrop/background_atmosphere.h"
#include "features/auth/presentation/login_style.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// Below these the drawn glows do not change: the strongest glow is 0.26 opaque, so a hundredth of
// the layer's opacity is under one level of 255, and a quarter pixel of drift is lost in the blur.
constexpr qreal opacityStep = 0.01;
constexpr qreal driftStep = 0.25;

// Everywhere the glows can be on their way: the rest of the layer is always empty.
QRegion driftArea(QSizeF size, const AtmosphereStyle& st)
{
    QRegion area;
    for (const QRect& glow : BackgroundAtmosphere::area(size, st))
        area += glow.adjusted(-1, int(std::floor(st.fullDrift.y())) - 1, int(std::ceil(st.fullDrift.x())) + 1, 1);
    return area;
}

} // namespace

CinematicAtmosphere::CinematicAtmosphere(const AtmosphereStyle& st, QWidget* parent)
    : CachedLayer(parent), st_(st), ambientController_(this, st.breath)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setPresentation({0, 1, {}});
    connect(&ambientController_, &AnimationController::ticked, this, &CinematicAtmosphere::follow);
    ambientController_.repeatWithReverse();
}

qreal CinematicAtmosphere::layerOpacity() const
{
    const qreal t = Curves::easeInOut(ambientController_.value());
    return (st_.restingOpacity + (1 - st_.restingOpacity) * t) * reveal_;
}

QPointF CinematicAtmosphere::drift() const
{
    return st_.fullDrift * Curves::easeInOut(ambientController_.value());
}

void CinematicAtmosphere::setReveal(double backgroundReveal)
{
    reveal_ = std::clamp(backgroundReveal, 0.0, 1.0);
    follow();
}

void CinematicAtmosphere::follow()
{
    const Presentation next{layerOpacity(), 1, drift()};
    const Presentation& shown = presentation();
    const QPointF moved = next.offset - shown.offset;
    if (std::abs(next.opacity - shown.opacity) < opacityStep && std::abs(moved.x()) < driftStep
        && std::abs(moved.y()) < driftStep && (next.opacity > 0) == (shown.opacity > 0))
        return;
    setPresentation(next);
    update(driftArea(size(), st_));
}

void CinematicAtmosphere::paintLayer(QPainter& painter, QSizeF size) const
{
    BackgroundAtmosphere::paintGlows(painter, size, st_);
}

} // namespace corvane
