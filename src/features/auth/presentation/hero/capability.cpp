/*
 * Moves a hover-sensitive chip between a hidden, a resting and a lifted pose. The end of the delay
 * and the pointer's coming and going set two flags, and retarget() turns these into targets for
 * the transitions. Ticks of opacity, slide and scale go through showLook(), which applies them to
 * the whole widget as one motion, while the tile, title and underline ticks refresh just their own
 * part. paintEvent() draws the tile and the underline; the two texts are child labels laid out
 * between them.
 */
#include "features/auth/presentation/hero/capability.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/effects/soft_shadow.h"
#include "core/ui/widgets/labels.h"
#include "features/auth/presentation/login_style.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

namespace corvane {
namespace {

// Mixes each channel, alpha included, in a straight line: 0.2 to 0.6 at t = 0.25 gives 0.3. The
// early returns hand back the exact end colours and keep a t outside 0..1 from pushing a channel
// out of range.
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

// The motion transitions start at the hidden pose's values, so there is nothing to animate until
// the delay ends. The style is kept by reference and must outlive the chip.
Capability::Capability(const CapabilityStyle& st, Icon icon, const QString& title, const QString& subtitle,
                       std::chrono::milliseconds delay, QWidget* parent)
    : QWidget(parent),
      st_(st),
      icon_(icon),
      title_(makeLabel(title, st.title.font(), Theme::nearWhite, this)),
      subtitle_(makeLabel(subtitle, TextStyles::caption.font(), Theme::coolGrey, this)),
      delay_(this, delay),
      opacity_(this, st.hidden.opacity, st.fadeDuration, Curves::easeOutCubic),
      slide_(this, st.hidden.slide, st.entranceMoveDuration, Curves::easeOutCubic),
      scale_(this, st.hidden.scale, st.entranceMoveDuration, Curves::easeOutCubic),
      tileHighlight_(this, 0, st.tileDuration, Curves::easeOutCubic),
      titleHighlight_(this, 0, st.titleDuration, Curves::linear),
      underline_(this, 0, st.underlineDuration, Curves::easeOutCubic)
{
    const int glowRoom = st.glowRoom;
    // The glow is painted inside the widget, so its room on the left is added to the column's
    // width.
    setFixedWidth(glowRoom + st.columnWidth);
    setAccessibleName(title + QLatin1Char(' ') + subtitle);
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    // The tile is painted, not laid out, so the top margin holds its place above the title.
    column->setContentsMargins(glowRoom, st.tileEdge + st.tileToText, 0, 0);
    column->setSpacing(st.textSpacing);
    for (QLabel* label : {title_, subtitle_}) {
        label->setWordWrap(true);
        column->addWidget(label);
    }
    // Holds the place of the painted underline; it must agree with underlineArea().
    column->addSpacing(st.underlineGap + st.underlineThickness);
    column->addStretch(1);

    for (const ImplicitTransition* motion : {&opacity_, &slide_, &scale_})
        connect(&motion->progress(), &AnimationController::ticked, this, &Capability::showLook);
    connect(&tileHighlight_.progress(), &AnimationController::ticked, this, [this] { update(tileArea()); });
    connect(&titleHighlight_.progress(), &AnimationController::ticked, this,
            [this] { setLabelColor(title_, titleColor()); });
    connect(&underline_.progress(), &AnimationController::ticked, this, [this] { update(underlineArea()); });
    // A chip that is gone or hidden when its delay ends never comes in.
    connect(&delay_, &AnimationController::ticked, this, [this] {
        // Ticks on the way to the end carry a value below 1 and are passed over.
        if (delay_.value() < 1 || !isVisible())
            return;
        shownYet_ = true;
        retarget();
    });
    delay_.forward();
    // Applies the hidden pose at once, before a first paint could show the chip in place.
    showLook();
}

QSize Capability::sizeHint() const
{
    // The width is fixed, so the height follows from how the two labels wrap within it.
    return {width(), layout()->totalHeightForWidth(width())};
}

MotionLook Capability::look() const
{
    // The slide becomes pixels here, positive downwards: 0.25 of a chip 120 high is 30 pixels.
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
    return st_.underlineLength * underline_.value();
}

int Capability::iconSize() const
{
    return hovered_ ? st_.litGlyphSize : st_.glyphSize;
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
    // Hidden wins over hover. A pointer that rests on the chip during the delay does not bring it
    // in, but hovered_ is remembered, so the chip then goes straight to the lifted pose.
    const CapabilityPose& pose = !shownYet_ ? st_.hidden : hovered_ ? st_.lifted : st_.resting;
    const std::chrono::milliseconds moveDuration = shownYet_ ? st_.settleDuration : st_.entranceMoveDuration;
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
    // Scaling is about the centre, so each side gets half the growth. With a lifted scale of 1.05
    // and a width of 250, growth is 0.025 and the sides need 6.25, rounded up to 7, plus 1 spare
    // pixel. A lift is a negative slide, so subtracting it adds room at the top.
    const qreal growth = (st_.lifted.scale - 1) / 2;
    const int sides = qCeil(growth * width()) + 1;
    return {sides, qCeil((growth - st_.lifted.slide) * height()) + 1, sides,
            qCeil((growth + st_.hidden.slide) * height()) + 1};
}

QRect Capability::tileArea() const
{
    const int glowRoom = st_.glowRoom;
    const QRect tile(glowRoom, 0, st_.tileEdge, st_.tileEdge);
    // The glow reaches out to both sides and below, further down by its offset; nothing is added
    // above, where the widget ends. Glow room 20, tile 48 and offset 8 give an area 88 wide and 76
    // high.
    return tile.adjusted(-glowRoom, 0, glowRoom, qCeil(st_.tileGlow.offset.y()) + glowRoom) & rect();
}

QRect Capability::underlineArea() const
{
    // QRect::bottom() is the last row inside the label, hence the + 1. The area has the
    // underline's full length, so a shrinking bar is erased as well.
    return {st_.glowRoom, subtitle_->geometry().bottom() + 1 + st_.underlineGap, qCeil(st_.underlineLength),
            st_.underlineThickness};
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
        const QRectF tile(st_.glowRoom, 0, st_.tileEdge, st_.tileEdge);
        if (lit > 0) {
            painter.save();
            painter.setOpacity(lit);
            paintSoftShadow(painter, tile, st_.tileRadius, st_.tileGlow);
            painter.restore();
        }
        // With a lit width of 2, a half-lit tile has a border of 1.5. The path is inset by half of
        // that because the pen is centred on it, which keeps the outer edge of the border on the
        // tile's edge.
        const qreal borderWidth = 1 + (st_.litBorderWidth - 1) * lit;
        const QRectF edge = tile.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
        QPainterPath shape;
        shape.addRoundedRect(edge, st_.tileRadius, st_.tileRadius);
        QLinearGradient fill(edge.topLeft(), edge.bottomRight());
        fill.setColorAt(0, blend(st_.tileTop, st_.litTileTop, lit));
        fill.setColorAt(1, blend(Theme::tileFill, st_.litTileBottom, lit));
        painter.fillPath(shape, fill);
        painter.setPen(QPen(blend(Theme::tileBorder, st_.litTileBorder, lit), borderWidth));
        painter.drawPath(shape);
        Icons::paint(painter, edge, Glyph{icon_}, hovered_ ? Theme::lightGold : Theme::gold, iconSize());
    }
    const qreal underline = underlineWidth();
    if (underline > 0 && event->rect().intersects(underlineArea())) {
        QRectF bar = underlineArea();
        // The fractional width, with antialiasing, lets the bar grow smoothly instead of in whole
        // pixels.
        bar.setWidth(underline);
        painter.fillRect(bar, Theme::gold);
    }
}

} // namespace corvane
