#include "features/auth/presentation/brand/official_logo.h"

#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/animation/animation_interval.h"
#include "core/ui/effects/alpha_mask.h"
#include "core/ui/effects/gaussian_blur.h"
#include "core/ui/navigation/shown_guard.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace corvane {
namespace {

using namespace std::chrono_literals;

constexpr qreal cornerShare = 0.23;
constexpr qreal insetShare = 0.04;
constexpr qreal glowCornerExtra = 3;
constexpr qreal outlineWidth = 0.8;
constexpr qreal glowFade = 12;

// The entrance grows past its size, settles back, and untwists on the way.
constexpr auto entranceDuration = 1450ms;
constexpr qreal entranceStartScale = 0.86;
constexpr qreal entrancePeakScale = 1.035;
constexpr qreal entranceStartTurns = -0.012;
constexpr Interval entranceGrowth{0, 0.72, Curves::easeOutCubic};
constexpr Interval entranceSettle{0.72, 1, Curves::easeOut};
constexpr Interval entranceUntwist{0, 1, Curves::easeOutCubic};

// One breath out (and one back in), and one full cycle of the light sweep.
constexpr auto ambientDuration = 5800ms;
constexpr auto sweepDuration = 4500ms;

constexpr auto hoverDuration = 260ms;
constexpr qreal hoveredScale = 1.045;
constexpr qreal hoveredSlide = -0.035;

// The glow at the bottom and the top of a breath; hover adds to the gold one at once.
const SoftShadow restingGlowLow{withOpacity(Theme::gold, 0.10), 18, 0.5, {}};
const SoftShadow restingGlowHigh{withOpacity(Theme::gold, 0.22), 32, 1.9, {}};
const SoftShadow hoveredGlowLow{withOpacity(Theme::gold, 0.20), 27, 1.5, {}};
const SoftShadow hoveredGlowHigh{withOpacity(Theme::gold, 0.32), 41, 2.9, {}};
const SoftShadow paleGlowLow{withOpacity(Theme::paleGold, 0.04), 42, 2, {}};
const SoftShadow paleGlowHigh{withOpacity(Theme::paleGold, 0.11), 60, 2, {}};

constexpr qreal outlineRest = 0.13;
constexpr qreal outlineBreath = 0.12;
constexpr qreal outlineHover = 0.15;

// The light band crosses while the sweep is inside this window of its cycle, turned a little
// against the clock, from well left of the square to well right of it.
constexpr qreal sweepBegin = 0.12;
constexpr qreal sweepEnd = 0.52;
constexpr qreal bandAngle = -0.18;
constexpr qreal bandWidthShare = 0.23;
constexpr qreal bandHeightShare = 1.45;
constexpr qreal bandTravelShare = 1.8;
const SoftShadow bandGlow{withOpacity(Theme::gold, 0.25), 16, 0, {}};

// Quanta below which a change of the glow cannot be seen: one step of alpha, a quarter pixel.
constexpr qreal alphaSteps = 255;
constexpr qreal sizeSteps = 4;

const QImage& emblem()
{
    static const QImage image(QString::fromUtf8(OfficialLogo::assetPath));
    return image;
}

qreal mix(qreal from, qreal to, qreal t)
{
    return from * (1 - t) + to * t;
}

int quantised(qreal value, qreal steps)
{
    return static_cast<int>(std::lround(value * steps));
}

// The band standing at the square's left edge, centred vertically, in the square's coordinates.
QRectF bandBox(int edge)
{
    const qreal height = bandHeightShare * edge;
    return {0, (edge - height) / 2, bandWidthShare * edge, height};
}

qreal bandGlowReach()
{
    return std::ceil(3 * sigmaForBlurRadius(bandGlow.blurRadius)) + 1;
}
// Opaque inside, falling smoothly to nothing over the last `glowFade` pixels to each edge: the glow
// reaches beyond the widget at the top of a breath, and would otherwise end in a hard line.
QImage edgeFade(QSize size, qreal dpr)
{
    QImage mask((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(dpr);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    for (const QLineF across : {QLineF(0, 0, size.width(), 0), QLineF(0, 0, 0, size.height())}) {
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

QPixmap blankPicture(QSizeF size, qreal dpr)
{
    QPixmap picture((size * dpr).toSize());
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

OfficialLogo::OfficialLogo(int edge, QWidget* parent)
    : QWidget(parent),
      edge_(edge),
      entranceController_(this, entranceDuration),
      ambientController_(this, ambientDuration),
      sweepController_(this, sweepDuration),
      hoverScale_(this, 1, hoverDuration, Curves::easeOutCubic),
      hoverSlide_(this, 0, hoverDuration, Curves::easeOutCubic),
      restingGlow_(restingGlowLow, restingGlowHigh),
      hoveredGlow_(hoveredGlowLow, hoveredGlowHigh),
      paleGlow_(paleGlowLow, paleGlowHigh)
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

void OfficialLogo::setEdge(int edge)
{
    if (edge == edge_)
        return;
    edge_ = edge;
    face_ = {};
    band_ = {};
    outline_ = {};
    squareShape_ = {};
    glowShown_.reset();
    setFixedSize(sizeHint());
    update();
}

QSize OfficialLogo::sizeHint() const
{
    return {edge_ + 2 * glowMargin, edge_ + 2 * glowMargin};
}

qreal OfficialLogo::entranceScale() const
{
    const qreal v = entranceController_.value();
    if (v < entranceSettle.begin)
        return mix(entranceStartScale, entrancePeakScale, entranceGrowth.at(v));
    return mix(entrancePeakScale, 1, entranceSettle.at(v));
}

qreal OfficialLogo::entranceTurns() const
{
    return mix(entranceStartTurns, 0, entranceUntwist.at(entranceController_.value()));
}

qreal OfficialLogo::ambient() const
{
    return Curves::easeInOut(ambientController_.value());
}

qreal OfficialLogo::hoverLift() const
{
    return -hoverSlide_.value() * edge_;
}

SoftShadow OfficialLogo::goldGlow() const
{
    return (hovered_ ? hoveredGlow_ : restingGlow_).at(ambient());
}

SoftShadow OfficialLogo::paleGlow() const
{
    return paleGlow_.at(ambient());
}

qreal OfficialLogo::outlineOpacity() const
{
    return outlineRest + outlineBreath * ambient() + (hovered_ ? outlineHover : 0);
}

std::optional<qreal> OfficialLogo::sweepShift() const
{
    const qreal w = sweep();
    if (w < sweepBegin || w > sweepEnd)
        return std::nullopt;
    return edge_ * (-bandTravelShare / 2 + bandTravelShare * (w - sweepBegin) / (sweepEnd - sweepBegin));
}

QTransform OfficialLogo::bandLayer(qreal shift) const
{
    const qreal middle = edge_ / 2.0;
    return QTransform().translate(middle + shift, middle).rotateRadians(bandAngle).translate(-middle, -middle);
}

std::optional<QPolygonF> OfficialLogo::sweepBand() const
{
    const std::optional<qreal> shift = sweepShift();
    if (!shift)
        return std::nullopt;
    return bandLayer(*shift).map(QPolygonF(bandBox(edge_)));
}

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
    hoverScale_.setTarget(hovered ? hoveredScale : 1);
    hoverSlide_.setTarget(hovered ? hoveredSlide : 0);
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
    return {glowMargin, glowMargin, qreal(edge_), qreal(edge_)};
}

const QPixmap& OfficialLogo::face(qreal dpr)
{
    if (!face_.isNull() && face_.devicePixelRatio() == dpr)
        return face_;
    const QRectF box(0, 0, edge_, edge_);
    face_ = blankPicture(box.size(), dpr);
    QPainter painter(&face_);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = cornerShare * edge_;
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, Theme::loginPage);
    if (!emblem().isNull()) {
        painter.setClipPath(shape);
        const qreal inset = insetShare * edge_;
        const QRectF inside = box.adjusted(inset, inset, -inset, -inset);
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
    const qreal reach = bandGlowReach();
    const QRectF box = bandBox(edge_).translated(-bandBox(edge_).topLeft() + QPointF(reach, reach));
    QPixmap upright = blankPicture(box.size() + QSizeF(2 * reach, 2 * reach), dpr);
    {
        QPainter painter(&upright);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSoftShadow(painter, box, 0, bandGlow);
        QLinearGradient light(box.topLeft(), box.bottomLeft());
        light.setColorAt(0, withOpacity(Theme::paleGold, 0));
        light.setColorAt(0.25, withOpacity(Theme::paleGold, 0.10));
        light.setColorAt(0.5, withOpacity(Theme::paleGold, 0.78));
        light.setColorAt(0.75, withOpacity(Theme::paleGold, 0.10));
        light.setColorAt(1, withOpacity(Theme::paleGold, 0));
        painter.fillRect(box, light);
    }
    // Turned once: each frame only shifts it sideways, so it is copied rather than turned again.
    const QTransform turned = bandLayer(0);
    const QPointF uprightCorner = bandBox(edge_).topLeft() - QPointF(reach, reach);
    const QRectF bounds = turned.mapRect(QRectF(uprightCorner, QSizeF(upright.size()) / dpr));
    const QPointF corner = QPointF((bounds.topLeft() * dpr).toPoint()) / dpr;
    band_.picture = blankPicture(QSizeF(std::ceil(bounds.right() - corner.x()) + 1, std::ceil(bounds.bottom() - corner.y()) + 1), dpr);
    band_.corner = corner;
    QPainter painter(&band_.picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-corner);
    painter.setTransform(turned, true);
    painter.drawPixmap(uprightCorner, upright);
    return band_;
}

const QPixmap& OfficialLogo::outline(qreal dpr)
{
    if (!outline_.isNull() && outline_.devicePixelRatio() == dpr)
        return outline_;
    // At full strength, a pixel of room around the square for the line's outer half.
    outline_ = blankPicture(QSizeF(edge_ + 2, edge_ + 2), dpr);
    QPainter painter(&outline_);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = cornerShare * edge_;
    painter.setPen(QPen(Theme::gold, outlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, edge_, edge_), radius, radius);
    return outline_;
}

const QImage& OfficialLogo::squareShape(qreal dpr)
{
    if (!squareShape_.isNull() && squareShape_.devicePixelRatio() == dpr)
        return squareShape_;
    squareShape_ = QImage((QSizeF(edge_, edge_) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    squareShape_.setDevicePixelRatio(dpr);
    squareShape_.fill(Qt::transparent);
    QPainter painter(&squareShape_);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = cornerShare * edge_;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, edge_, edge_), radius, radius);
    painter.fillPath(shape, Qt::white);
    return squareShape_;
}

QImage OfficialLogo::sweepLayer(qreal shift, qreal dpr)
{
    const Band& light = band(dpr);
    QImage layer((QSizeF(edge_, edge_) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        const qreal x = std::round((light.corner.x() + shift) * dpr) / dpr;
        painter.drawPixmap(QPointF(x, light.corner.y()), light.picture);
    }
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
        edgeFade_ = edgeFade(size(), dpr);
        glowShown_.reset();
    }
    // The light band crosses at every frame; the glow only changes by a visible step.
    const GlowShown wanted{look.goldAlpha, look.goldBlur, look.goldSpread, look.paleAlpha, look.paleBlur, hovered_, motion};
    if (glowShown_ == wanted)
        return glowLayer_;
    glowShown_ = wanted;
    glowLayer_.fill(Qt::transparent);
    {
        QPainter layer(&glowLayer_);
        layer.setTransform(motion);
        const QRectF box = square();
        const qreal radius = cornerShare * edge_ + glowCornerExtra;
        const qreal a = ambient();
        (hovered_ ? hoveredGlow_ : restingGlow_).paint(layer, box, radius, a);
        paleGlow_.paint(layer, box, radius, a);
    }
    keepWithin(glowLayer_, edgeFade_);
    return glowLayer_;
}

void OfficialLogo::paintEvent(QPaintEvent*)
{
    const Look now = look();
    painted_ = now;
    const qreal dpr = devicePixelRatioF();
    const QTransform moved = motion(now);

    QPainter painter(this);
    painter.drawImage(QPointF(), glowLayer(now, moved, dpr));
    // At rest every picture is copied at its size; only while the logo comes in or lifts are they
    // turned and scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !moved.isIdentity());
    painter.setTransform(moved);
    const QPointF corner = square().topLeft();
    painter.drawPixmap(corner, face(dpr));
    if (now.sweepShift)
        painter.drawImage(corner, sweepLayer(*now.sweepShift, dpr));
    painter.setOpacity(outlineOpacity());
    painter.drawPixmap(corner - QPointF(1, 1), outline(dpr));
}

} // namespace corvane
