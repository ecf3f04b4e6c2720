/*
 * Paints a rounded logo tile with two breathing glows, an outline and a band of light that crosses
 * it. Ticks of the five animations lead to repaintIfChanged, which compares a Look of the present
 * state with the one last painted and asks for a repaint when they differ. paintEvent takes one
 * Look, derives the square's transform from it and stacks glow, face, band and outline. The
 * pictures are built when first needed and kept for one device pixel ratio, so setStyle has to
 * drop them when the edge changes.
 */
#include "features/auth/presentation/brand/official_logo.h"

#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/animation/animation_interval.h"
#include "core/ui/effects/alpha_mask.h"
#include "core/ui/effects/gaussian_blur.h"
#include "core/ui/navigation/shown_guard.h"
#include "features/auth/presentation/login_style.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace corvane {
namespace {

// Quanta below which a change of the glow cannot be seen: one step of alpha, a quarter pixel.
constexpr qreal alphaSteps = 255;
constexpr qreal sizeSteps = 4;

// Loaded on the first call and shared by every logo. It stays null if the asset cannot be read,
// which face() checks for.
const QImage& emblem()
{
    static const QImage image(QString::fromUtf8(OfficialLogo::assetPath));
    return image;
}

// Does not clamp: a t beyond 1 overshoots `to`. At t = 1 the result is exactly `to`.
qreal mix(qreal from, qreal to, qreal t)
{
    return from * (1 - t) + to * t;
}

// Values that round to the same whole number count as the same picture: alpha 0.500 and 0.501 both
// give 128.
int quantised(qreal value, qreal steps)
{
    return static_cast<int>(std::lround(value * steps));
}

// The band standing at the square's left edge, centred vertically, in the square's coordinates.
QRectF bandBox(const OfficialLogoStyle& st)
{
    const qreal height = st.bandHeightShare * st.edge;
    return {0, (st.edge - height) / 2, st.bandWidthShare * st.edge, height};
}

// Three sigmas out a Gaussian has all but vanished; rounding up and one more pixel keep its tail
// off the picture's edge.
qreal bandGlowReach(const OfficialLogoStyle& st)
{
    return std::ceil(3 * sigmaForBlurRadius(st.bandGlow.blurRadius)) + 1;
}
// Opaque inside, falling smoothly to nothing over the last `glowFade` pixels to each edge: the glow
// reaches beyond the widget at the top of a breath, and would otherwise end in a hard line.
QImage edgeFade(QSize size, qreal glowFade, qreal dpr)
{
    QImage mask((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(dpr);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    // Each pass multiplies the mask by the ramp's alpha, so the two passes combine and a corner
    // fades in both directions.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    for (const QLineF across : {QLineF(0, 0, size.width(), 0), QLineF(0, 0, 0, size.height())}) {
        // A fade of 20 px across 200 px is a share of 0.1: the ramps fill 0 to 0.1 and 0.9 to 1.
        // They stay apart only while the fade is at most half the side.
        const qreal share = glowFade / across.length();
        QLinearGradient ramp(across.p1(), across.p2());
        // A smooth step each side, so that the fade shows no edge of its own.
        for (const auto& [at, alpha] : {std::pair{0.0, 0.0}, {0.25, 0.156}, {0.5, 0.5}, {0.75, 0.844}, {1.0, 1.0}}) {
            ramp.setColorAt(at * share, withOpacity(Qt::white, alpha));
            ramp.setColorAt(1 - at * share, withOpacity(Qt::white, alpha));
        }
        painter.fillRect(QRectF(QPointF(), QSizeF(size)), ramp);
    }
    return mask;
}

// `size` is in logical units. The fill is needed because a new pixmap holds undefined pixels.
QPixmap blankPicture(QSizeF size, qreal dpr)
{
    QPixmap picture((size * dpr).toSize());
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

// The style is kept by address, so it must outlive the logo or be replaced through setStyle before
// it goes.
OfficialLogo::OfficialLogo(const OfficialLogoStyle& st, QWidget* parent)
    : QWidget(parent),
      st_(&st),
      entranceController_(this, st.entranceDuration),
      ambientController_(this, st.ambientDuration),
      sweepController_(this, st.sweepDuration),
      hoverScale_(this, 1, st.hoverDuration, Curves::easeOutCubic),
      hoverSlide_(this, 0, st.hoverDuration, Curves::easeOutCubic),
      restingGlow_(st.restingGlowLow, st.restingGlowHigh),
      hoveredGlow_(st.hoveredGlowLow, st.hoveredGlowHigh),
      paleGlow_(st.paleGlowLow, st.paleGlowHigh)
{
    setCursor(Qt::ArrowCursor);
    setFixedSize(sizeHint());
    const AnimationController* const movers[] = {&entranceController_, &ambientController_, &sweepController_,
                                                 &hoverScale_.progress(), &hoverSlide_.progress()};
    for (const AnimationController* controller : movers)
        connect(controller, &AnimationController::ticked, this, &OfficialLogo::repaintIfChanged);
    // The breath and the sweep run for the logo's whole life.
    ambientController_.repeatWithReverse();
    sweepController_.repeat();
    runAfterFirstShow(*this, [this] { entranceController_.forward(); });
}

void OfficialLogo::setStyle(const OfficialLogoStyle& st)
{
    // The cached pictures are dropped only for a new edge, so styles that share an edge must agree
    // on all that is drawn into them.
    const bool sameEdge = st.edge == st_->edge;
    st_ = &st;
    if (sameEdge)
        return;
    face_ = {};
    band_ = {};
    outline_ = {};
    squareShape_ = {};
    // The glow layer checks the widget's pixel size, not the edge, and a new edge with a new
    // margin can add up to the same size. Forgetting what was shown forces a redraw.
    glowShown_.reset();
    setFixedSize(sizeHint());
    update();
}

QSize OfficialLogo::sizeHint() const
{
    return {st_->edge + 2 * st_->glowMargin, st_->edge + 2 * st_->glowMargin};
}

// Two legs joined where the settling begins: from the start size to the peak, then from the peak
// to 1. The join is smooth only if the growth has reached its end by then.
qreal OfficialLogo::entranceScale() const
{
    const qreal v = entranceController_.value();
    if (v < st_->entranceSettle.begin)
        return mix(st_->entranceStartScale, st_->entrancePeakScale, st_->entranceGrowth.at(v));
    return mix(st_->entrancePeakScale, 1, st_->entranceSettle.at(v));
}

// Counted in full turns; motion() multiplies by 360 to get degrees.
qreal OfficialLogo::entranceTurns() const
{
    return mix(st_->entranceStartTurns, 0, st_->entranceUntwist.at(entranceController_.value()));
}

// Both glows and the outline read this one value, so they breathe in step.
qreal OfficialLogo::ambient() const
{
    return Curves::easeInOut(ambientController_.value());
}

// The slide is a share of the edge counted downwards, and motion() subtracts the lift from y. A
// slide of -0.02 on a 100 px edge is a lift of 2 and raises the square by 2 px.
qreal OfficialLogo::hoverLift() const
{
    return -hoverSlide_.value() * edge();
}

SoftShadow OfficialLogo::goldGlow() const
{
    return (hovered_ ? hoveredGlow_ : restingGlow_).at(ambient());
}

SoftShadow OfficialLogo::paleGlow() const
{
    return paleGlow_.at(ambient());
}

// The hover part is added in one step, while the hover's scale and slide are animated.
qreal OfficialLogo::outlineOpacity() const
{
    return st_->outlineRest + st_->outlineBreath * ambient() + (hovered_ ? st_->outlineHover : 0);
}

// Runs evenly from minus half the travel to plus half of it while the sweep is in its window: with
// an edge of 100 and a travel share of 3, from -150 through 0 to 150. The window must have a
// length, as it is divided by. Outside it the empty result stays equal from tick to tick, so the
// sweep causes no repaint.
std::optional<qreal> OfficialLogo::sweepShift() const
{
    const qreal w = sweep();
    const OfficialLogoStyle& st = *st_;
    if (w < st.sweepBegin || w > st.sweepEnd)
        return std::nullopt;
    return st.edge * (-st.bandTravelShare / 2 + st.bandTravelShare * (w - st.sweepBegin) / (st.sweepEnd - st.sweepBegin));
}

// The last call acts on a point first: the square's middle goes to the origin, the band turns
// there, then it moves back with the shift added. The shift is therefore horizontal on the square
// and not along the turned band, which lets band() keep one turned picture for every shift.
QTransform OfficialLogo::bandLayer(qreal shift) const
{
    const qreal middle = edge() / 2.0;
    return QTransform().translate(middle + shift, middle).rotateRadians(st_->bandAngle).translate(-middle, -middle);
}

// The band's outline in the square's coordinates, without its glow and not cut to the square.
std::optional<QPolygonF> OfficialLogo::sweepBand() const
{
    const std::optional<qreal> shift = sweepShift();
    if (!shift)
        return std::nullopt;
    return bandLayer(*shift).map(QPolygonF(bandBox(*st_)));
}

// Movement and sweep are kept exact, while the slow breath is rounded to visible steps, so that a
// tick which only breathes often needs no repaint.
OfficialLogo::Look OfficialLogo::look() const
{
    const SoftShadow gold = goldGlow();
    const SoftShadow pale = paleGlow();
    return {entranceScale(),
            entranceTurns(),
            hoverScale(),
            hoverLift(),
            sweepShift(),
            quantised(gold.color.alphaF(), alphaSteps),
            quantised(gold.blurRadius, sizeSteps),
            quantised(gold.spread, sizeSteps),
            quantised(pale.color.alphaF(), alphaSteps),
            quantised(pale.blurRadius, sizeSteps),
            quantised(outlineOpacity(), alphaSteps)};
}

// Nothing is recorded before the first paint, so until then every call asks for one.
void OfficialLogo::repaintIfChanged()
{
    if (!painted_ || look() != *painted_)
        update();
}

void OfficialLogo::setHovered(bool hovered)
{
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    hoverScale_.setTarget(hovered ? st_->hoveredScale : 1);
    hoverSlide_.setTarget(hovered ? st_->hoveredSlide : 0);
    // The glow and the outline switch with the flag itself, so the check is made now and does not
    // wait for an animation's tick.
    repaintIfChanged();
}

void OfficialLogo::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void OfficialLogo::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

QRectF OfficialLogo::square() const
{
    return {qreal(st_->glowMargin), qreal(st_->glowMargin), qreal(edge()), qreal(edge())};
}

const QPixmap& OfficialLogo::face(qreal dpr)
{
    if (!face_.isNull() && face_.devicePixelRatio() == dpr)
        return face_;
    const QRectF box(0, 0, edge(), edge());
    face_ = blankPicture(box.size(), dpr);
    QPainter painter(&face_);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = st_->cornerShare * edge();
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, Theme::loginPage);
    if (!emblem().isNull()) {
        painter.setClipPath(shape);
        const qreal inset = st_->insetShare * edge();
        const QRectF inside = box.adjusted(inset, inset, -inset, -inset);
        // A 400 x 200 emblem in a 100 x 100 inside is shown at 100 x 50, with 25 px free above and
        // below.
        const QSizeF shown = QSizeF(emblem().size()).scaled(inside.size(), Qt::KeepAspectRatio);
        const QRectF target(inside.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
        // Scaled ahead with area averaging: a single smooth draw of a six times smaller copy aliases.
        painter.drawImage(target, emblem().scaled((shown * dpr).toSize(), Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation));
    }
    return face_;
}

const OfficialLogo::Band& OfficialLogo::band(qreal dpr)
{
    if (!band_.picture.isNull() && band_.picture.devicePixelRatio() == dpr)
        return band_;
    const qreal reach = bandGlowReach(*st_);
    // The box is moved to (reach, reach), which leaves room for the glow on all four sides of the
    // upright picture.
    const QRectF box = bandBox(*st_).translated(-bandBox(*st_).topLeft() + QPointF(reach, reach));
    QPixmap upright = blankPicture(box.size() + QSizeF(2 * reach, 2 * reach), dpr);
    {
        QPainter painter(&upright);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSoftShadow(painter, box, 0, st_->bandGlow);
        QLinearGradient light(box.topLeft(), box.bottomLeft());
        light.setColorAt(0, st_->bandClear);
        light.setColorAt(0.25, st_->bandFaint);
        light.setColorAt(0.5, st_->bandCore);
        light.setColorAt(0.75, st_->bandFaint);
        light.setColorAt(1, st_->bandClear);
        painter.fillRect(box, light);
    }
    // Turned once: each frame only shifts it sideways, so it is copied rather than turned again.
    const QTransform turned = bandLayer(0);
    // Where the picture's corner must lie on the square for its box to fall on bandBox again; the
    // room for the glow is taken back off.
    const QPointF uprightCorner = bandBox(*st_).topLeft() - QPointF(reach, reach);
    const QRectF bounds = turned.mapRect(QRectF(uprightCorner, QSizeF(upright.size()) / dpr));
    // Snapped to a whole device pixel, so the picture can later be copied without resampling: at a
    // ratio of 2, 10.3 becomes 21 pixels, or 10.5.
    const QPointF corner = QPointF((bounds.topLeft() * dpr).toPoint()) / dpr;
    band_.picture = blankPicture(QSizeF(std::ceil(bounds.right() - corner.x()) + 1, std::ceil(bounds.bottom() - corner.y()) + 1), dpr);
    band_.corner = corner;
    QPainter painter(&band_.picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-corner);
    // Combined with the translation above; replacing it would lose the corner's offset.
    painter.setTransform(turned, true);
    painter.drawPixmap(uprightCorner, upright);
    return band_;
}

const QPixmap& OfficialLogo::outline(qreal dpr)
{
    if (!outline_.isNull() && outline_.devicePixelRatio() == dpr)
        return outline_;
    // At full strength, a pixel of room around the square for the line's outer half.
    outline_ = blankPicture(QSizeF(edge() + 2, edge() + 2), dpr);
    QPainter painter(&outline_);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = st_->cornerShare * edge();
    painter.setPen(QPen(Theme::gold, st_->outlineWidth));
    painter.setBrush(Qt::NoBrush);
    // The line straddles the square's edge, so widths up to 2 fit the room. paintEvent draws the
    // picture one pixel up and left to match, and applies the opacity there, so a breath needs no
    // new outline.
    painter.drawRoundedRect(QRectF(1, 1, edge(), edge()), radius, radius);
    return outline_;
}

// Only the alpha matters: it is the mask that ends the light at the same rounded corners as the
// face.
const QImage& OfficialLogo::squareShape(qreal dpr)
{
    if (!squareShape_.isNull() && squareShape_.devicePixelRatio() == dpr)
        return squareShape_;
    squareShape_ = QImage((QSizeF(edge(), edge()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    squareShape_.setDevicePixelRatio(dpr);
    squareShape_.fill(Qt::transparent);
    QPainter painter(&squareShape_);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = st_->cornerShare * edge();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, edge(), edge()), radius, radius);
    painter.fillPath(shape, Qt::white);
    return squareShape_;
}

QImage OfficialLogo::sweepLayer(qreal shift, qreal dpr)
{
    const Band& light = band(dpr);
    QImage layer((QSizeF(edge(), edge()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        // The moving position is rounded to a device pixel too: at a ratio of 2, 10.5 + 3.3 = 13.8
        // becomes 14.
        const qreal x = std::round((light.corner.x() + shift) * dpr) / dpr;
        painter.drawPixmap(QPointF(x, light.corner.y()), light.picture);
    }
    // The block above has ended its painter before the image is cut to the square.
    keepWithin(layer, squareShape(dpr));
    return layer;
}

QTransform OfficialLogo::motion(const Look& look) const
{
    const qreal scale = look.hoverScale * look.entranceScale;
    // At rest the square is drawn pixel for pixel, as sharp as its picture.
    if (qFuzzyCompare(scale, 1.0) && qFuzzyIsNull(look.entranceTurns) && qFuzzyIsNull(look.hoverLift))
        return {};
    const QPointF middle = square().center();
    // Scale and turn act about the square's middle; the lift comes last, so it stays vertical
    // however far the square is turned.
    return QTransform()
        .translate(middle.x(), middle.y() - look.hoverLift)
        .rotate(look.entranceTurns * 360)
        .scale(scale, scale)
        .translate(-middle.x(), -middle.y());
}

const QImage& OfficialLogo::glowLayer(const Look& look, const QTransform& motion, qreal dpr)
{
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (glowLayer_.size() != pixels || glowLayer_.devicePixelRatio() != dpr) {
        glowLayer_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        glowLayer_.setDevicePixelRatio(dpr);
        edgeFade_ = edgeFade(size(), st_->glowFade, dpr);
        glowShown_.reset();
    }
    // The light band crosses at every frame; the glow only changes by a visible step.
    const GlowShown wanted{look.goldAlpha, look.goldBlur, look.goldSpread, look.paleAlpha, look.paleBlur, hovered_, motion};
    // An emptied record equals nothing, so a reset always leads to a redraw.
    if (glowShown_ == wanted)
        return glowLayer_;
    glowShown_ = wanted;
    glowLayer_.fill(Qt::transparent);
    {
        QPainter layer(&glowLayer_);
        layer.setTransform(motion);
        const QRectF box = square();
        const qreal radius = st_->cornerShare * edge() + st_->glowCornerExtra;
        // The rounded numbers only decide whether to redraw; the drawing itself uses the exact
        // breath.
        const qreal a = ambient();
        (hovered_ ? hoveredGlow_ : restingGlow_).paint(layer, box, radius, a);
        paleGlow_.paint(layer, box, radius, a);
    }
    // The fade is applied after the motion, in the widget's own coordinates, so the glow dies out
    // at the widget's edge wherever the square has moved.
    keepWithin(glowLayer_, edgeFade_);
    return glowLayer_;
}

void OfficialLogo::paintEvent(QPaintEvent*)
{
    const Look now = look();
    // Later ticks are compared with this, so it must be the same Look that is drawn below.
    painted_ = now;
    const qreal dpr = devicePixelRatioF();
    const QTransform moved = motion(now);

    QPainter painter(this);
    // The glow layer already contains the motion, so it is drawn before the transform is set;
    // otherwise it would be moved twice.
    painter.drawImage(QPointF(), glowLayer(now, moved, dpr));
    // At rest every picture is copied at its size; only while the logo comes in or lifts are they
    // turned and scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !moved.isIdentity());
    painter.setTransform(moved);
    const QPointF corner = square().topLeft();
    painter.drawPixmap(corner, face(dpr));
    if (now.sweepShift)
        painter.drawImage(corner, sweepLayer(*now.sweepShift, dpr));
    // Set last because it would also weaken whatever was drawn after it; the face and the band
    // need full strength.
    painter.setOpacity(outlineOpacity());
    painter.drawPixmap(corner - QPointF(1, 1), outline(dpr));
}

} // namespace corvane
