#include "features/auth/presentation/hero/capability.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/effects/soft_shadow.h"
#include "core/ui/widgets/labels.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

namespace corvane {
namespace {
using namespace std::chrono_literals;

constexpr int tileEdge = 58;
constexpr qreal tileRadius = 17;
constexpr int tileToText = 12;
constexpr TextStyle titleStyle{14, QFont::DemiBold};
constexpr int glyphSize = 27;
constexpr int litGlyphSize = 29;
constexpr qreal litBorderWidth = 1.6;
constexpr int underlineGap = 4;
constexpr int underlineThickness = 2;
constexpr qreal underlineLength = 42;

constexpr std::chrono::milliseconds fadeDuration = 650ms;
constexpr std::chrono::milliseconds entranceMoveDuration = 650ms;
constexpr std::chrono::milliseconds settleDuration = 260ms;
constexpr std::chrono::milliseconds tileDuration = 260ms;
constexpr std::chrono::milliseconds titleDuration = 240ms;
constexpr std::chrono::milliseconds underlineDuration = 260ms;

// Where the chip stands: its opacity, its vertical shift as a share of its height, its scale.
struct Pose {
    qreal opacity;
    qreal slide;
    qreal scale;
};
constexpr Pose hiddenPose{0, 0.18, 0.82};
constexpr Pose restingPose{1, 0, 1};
constexpr Pose liftedPose{1, -0.075, 1.065};

Pose poseFor(bool shownYet, bool hovered)
{
    return !shownYet ? hiddenPose : hovered ? liftedPose : restingPose;
}

// Below the lifted tile, kept clear of the chip's top edge, where there is no room for it.
const SoftShadow tileGlow{withOpacity(Theme::gold, 0.34), 8, 0, QPointF(0, 9)};
const QColor litTileBorder = withOpacity(Theme::gold, 0.72);
const QColor tileTop = Theme::tileFill.lighter(135);
const QColor litTileTop = Theme::tileFill.lighter(210);
const QColor litTileBottom = Theme::tileFill.lighter(150);

QColor blend(const QColor& from, const QColor& to, qreal t)
{
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    const auto mix = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

} // namespace

Capability::Capability(Icon icon, const QString& title, const QString& subtitle, std::chrono::milliseconds delay,
                       QWidget* parent)
    : QWidget(parent),
      icon_(icon),
      title_(makeLabel(title, titleStyle.font(), Theme::nearWhite, this)),
      subtitle_(makeLabel(subtitle, TextStyles::caption.font(), Theme::coolGrey, this)),
      delay_(this, delay),
      opacity_(this, hiddenPose.opacity, fadeDuration, Curves::easeOutCubic),
      slide_(this, hiddenPose.slide, entranceMoveDuration, Curves::easeOutCubic),
      scale_(this, hiddenPose.scale, entranceMoveDuration, Curves::easeOutCubic),
      tileHighlight_(this, 0, tileDuration, Curves::easeOutCubic),
      titleHighlight_(this, 0, titleDuration, Curves::linear),
      underline_(this, 0, underlineDuration, Curves::easeOutCubic)
{
    setFixedWidth(glowRoom + columnWidth);
    setAccessibleName(title + QLatin1Char(' ') + subtitle);
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(glowRoom, tileEdge + tileToText, 0, 0);
    column->setSpacing(2);
    for (QLabel* label : {title_, subtitle_}) {
        label->setWordWrap(true);
        column->addWidget(label);
    }
    column->addSpacing(underlineGap + underlineThickness);
    column->addStretch(1);

    for (const ImplicitTransition* motion : {&opacity_, &slide_, &scale_})
        connect(&motion->progress(), &AnimationController::ticked, this, &Capability::showLook);
    connect(&tileHighlight_.progress(), &AnimationController::ticked, this, [this] { update(tileArea()); });
    connect(&titleHighlight_.progress(), &AnimationController::ticked, this,
            [this] { setLabelColor(title_, titleColor()); });
    connect(&underline_.progress(), &AnimationController::ticked, this, [this] { update(underlineArea()); });
    // A chip that is gone or hidden when its delay ends never comes in.
    connect(&delay_, &AnimationController::ticked, this, [this] {
        if (delay_.value() < 1 || !isVisible())
            return;
        shownYet_ = true;
        retarget();
    });
    delay_.forward();
    showLook();
}

QSize Capability::sizeHint() const
{
    return {width(), layout()->totalHeightForWidth(width())};
}

MotionLook Capability::look() const
{
    return {opacity_.value(), QPointF(0, slide_.value() * height()), scale_.value(), 0};
}

qreal Capability::tileHighlight() const
{
    return tileHighlight_.value();
}

QColor Capability::titleColor() const
{
    return blend(Theme::nearWhite, Theme::gold, titleHighlight_.value());
}

qreal Capability::underlineWidth() const
{
    return underlineLength * underline_.value();
}

int Capability::iconSize() const
{
    return hovered_ ? litGlyphSize : glyphSize;
}

void Capability::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void Capability::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void Capability::setHovered(bool hovered)
{
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    retarget();
    // The symbol changes size and colour at once.
    update(tileArea());
}

void Capability::retarget()
{
    const Pose pose = poseFor(shownYet_, hovered_);
    const std::chrono::milliseconds moveDuration = shownYet_ ? settleDuration : entranceMoveDuration;
    opacity_.setTarget(pose.opacity);
    slide_.setTarget(pose.slide, moveDuration);
    scale_.setTarget(pose.scale, moveDuration);
    const double lit = hovered_ ? 1 : 0;
    tileHighlight_.setTarget(lit);
    titleHighlight_.setTarget(lit);
    underline_.setTarget(lit);
}

void Capability::showLook()
{
    applyMotion(this, look(), motionReach());
}

// Enough for the largest lift, drop and growth of any pose.
QMargins Capability::motionReach() const
{
    const qreal growth = (liftedPose.scale - 1) / 2;
    const int sides = qCeil(growth * width()) + 1;
    return {sides, qCeil((growth - liftedPose.slide) * height()) + 1, sides,
            qCeil((growth + hiddenPose.slide) * height()) + 1};
}

QRect Capability::tileArea() const
{
    const QRect tile(glowRoom, 0, tileEdge, tileEdge);
    return tile.adjusted(-glowRoom, 0, glowRoom, qCeil(tileGlow.offset.y()) + glowRoom) & rect();
}

QRect Capability::underlineArea() const
{
    return {glowRoom, subtitle_->geometry().bottom() + 1 + underlineGap, qCeil(underlineLength), underlineThickness};
}

void Capability::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The shifts are shares of the height, and the reach with them.
    showLook();
}

void Capability::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lit = tileHighlight();
    if (event->rect().intersects(tileArea())) {
        const QRectF tile(glowRoom, 0, tileEdge, tileEdge);
        if (lit > 0) {
            painter.save();
            painter.setOpacity(lit);
            paintSoftShadow(painter, tile, tileRadius, tileGlow);
            painter.restore();
        }
        const qreal borderWidth = 1 + (litBorderWidth - 1) * lit;
        const QRectF edge = tile.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
        QPainterPath shape;
        shape.addRoundedRect(edge, tileRadius, tileRadius);
        QLinearGradient fill(edge.topLeft(), edge.bottomRight());
        fill.setColorAt(0, blend(tileTop, litTileTop, lit));
        fill.setColorAt(1, blend(Theme::tileFill, litTileBottom, lit));
        painter.fillPath(shape, fill);
        painter.setPen(QPen(blend(Theme::tileBorder, litTileBorder, lit), borderWidth));
        painter.drawPath(shape);
        Icons::paint(painter, edge, Glyph{icon_}, hovered_ ? Theme::lightGold : Theme::gold, iconSize());
    }
    const qreal underline = underlineWidth();
    if (underline > 0 && event->rect().intersects(underlineArea())) {
        QRectF bar = underlineArea();
        bar.setWidth(underline);
        painter.fillRect(bar, Theme::gold);
    }
}

} // namespace corvane
