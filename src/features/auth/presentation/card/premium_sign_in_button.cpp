/*
 * Turns a status given by its owner into the button's content, colours and animations. setStatus
 * chooses which children show and where the gold share heads; the pointer handlers drive the scale
 * and the hover share. Each tick then transforms the button, repaints it or emits glowChanged,
 * because the glow lies outside the widget and the parent must paint it through paintGlow. The two
 * fills are kept as pictures, and the light band is a child with a clock of its own that starts in
 * the constructor.
 */
#include "features/auth/presentation/card/premium_sign_in_button.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/effects/motion_effect.h"
#include "core/ui/effects/paint_by_rect.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/spinner.h"
#include "features/auth/presentation/card/shimmer_band.h"
#include "features/auth/presentation/login_style.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>

#include <cmath>

namespace corvane {

PremiumSignInButton::PremiumSignInButton(const SignInButtonStyle& st, QWidget* parent)
    : HoverButton(parent),
      st_(&st),
      scale_(this, 1, st.scaleDuration, Curves::easeOut),
      goldShare_(this, 0, st.decorationDuration, Curves::linear),
      hoverShare_(this, 0, st.decorationDuration, Curves::linear),
      glow_(st.restingGlow, st.hoveredGlow),
      shimmerController_(this, st.shimmerPeriod),
      spinner_(new Spinner(st.verifyingSpinner, Theme::coolGrey, this)),
      label_(makeLabel(QString(), st.label.font(), Theme::buttonText, this)),
      arrow_(makeLabel(Icons::glyph(Icon::arrowForward), Icons::font(st.arrowSize), Theme::buttonText, this)),
      // Made last, so that it lies above the words and the arrow.
      shimmer_(new ShimmerBand(st.shimmer, st.cornerRadius, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromUtf8(LoginTexts::signIn));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Hover and clicks over the words, the arrow or the spinner have to reach the button itself.
    // The casts give the list one element type, which the three different pointer types would not.
    for (QWidget* part : {static_cast<QWidget*>(spinner_), static_cast<QWidget*>(label_), static_cast<QWidget*>(arrow_)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(st.paddingHorizontal, 0, st.paddingHorizontal, 0);
    row->setSpacing(st.spacing);
    // Equal stretches at both ends centre whatever is visible. Hidden widgets take no room in the
    // layout, so a lone spinner sits in the middle too.
    row->addStretch(1);
    row->addWidget(spinner_, 0, Qt::AlignVCenter);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addWidget(arrow_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    setStyle(st);
    // Starts out disabled and verifying until the owner reports otherwise. The connections below
    // do not exist yet, so this first jump of the fill emits no glowChanged.
    setStatus(false, false, true);

    connect(&scale_.progress(), &AnimationController::ticked, this, [this] {
        MotionLook look;
        look.scale = scale_.value();
        applyMotion(this, look, st_->scaleReach);
    });
    // The gold share feeds both the fill and the glow's strength, so a tick repaints the button
    // and also tells the parent.
    connect(&goldShare_.progress(), &AnimationController::ticked, this, [this] {
        update();
        emit glowChanged();
    });
    // The hover share alters only the glow, so the button's own pixels need no repaint here.
    connect(&hoverShare_.progress(), &AnimationController::ticked, this, &PremiumSignInButton::glowChanged);
    connect(&shimmerController_, &AnimationController::ticked, this,
            [this] { shimmer_->setProgress(shimmerController_.value()); });
    // From creation to disposal, also while the band is not drawn.
    shimmerController_.repeat();
}

void PremiumSignInButton::setStyle(const SignInButtonStyle& st)
{
    st_ = &st;
    setFixedHeight(st.height);
}

QSize PremiumSignInButton::sizeHint() const
{
    return {st_->widthHint, height()};
}

qreal PremiumSignInButton::cornerRadius() const
{
    return st_->cornerRadius;
}

bool PremiumSignInButton::isActive() const
{
    return isEnabled() && content_ == Content::signIn;
}

// isVisibleTo asks whether the label itself was hidden, not whether the window is on screen, so
// the answer is right even before the card is shown.
QString PremiumSignInButton::label() const
{
    return label_->isVisibleTo(this) ? label_->text() : QString();
}

void PremiumSignInButton::setStatus(bool enabled, bool isSigningIn, bool isVerifyingCompany)
{
    // Signing in wins when both flags are set.
    content_ = isSigningIn ? Content::signingIn : isVerifyingCompany ? Content::verifyingCompany : Content::signIn;
    // Has to precede the isActive() calls below, which read the enabled state as well as content_.
    setEnabled(enabled);
    // Not yet on screen (a new card, after a change of layout) it takes its fill at once; on screen
    // the fills cross-fade.
    if (isVisible())
        goldShare_.setTarget(enabled ? 1 : 0);
    else
        goldShare_.jumpTo(enabled ? 1 : 0);
    shimmer_->setVisible(isActive());

    // With Content::signIn the verifying size is set too, without effect, since the spinner is
    // hidden then.
    const int spinnerEdge = content_ == Content::signingIn ? st_->signingInSpinner : st_->verifyingSpinner;
    spinner_->setFixedSize(spinnerEdge, spinnerEdge);
    spinner_->setVisible(content_ != Content::signIn);
    label_->setVisible(content_ != Content::signingIn);
    label_->setText(content_ == Content::verifyingCompany ? QString::fromUtf8(LoginTexts::verifyingCompanyButton)
                                                          : QString::fromUtf8(LoginTexts::signInButton));
    arrow_->setVisible(content_ == Content::signIn);

    const QColor ink = enabled ? Theme::buttonText : LoginColours::buttonDisabledText;
    setLabelColor(label_, ink);
    setLabelColor(arrow_, ink);
    spinner_->setColor(enabled ? Theme::buttonText : Theme::coolGrey);
    setAccessibleDescription(content_ == Content::signingIn          ? QString::fromUtf8(LoginTexts::signingInSpoken)
                             : content_ == Content::verifyingCompany ? QString::fromUtf8(LoginTexts::verifyingCompanySpoken)
                                                                     : QString());
    setCursor(isActive() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void PremiumSignInButton::setHovered(bool hovered)
{
    // Stops a repeated call from setting the same animation targets again.
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    scale_.setTarget(hovered ? st_->hoverScale : 1.0);
    hoverShare_.setTarget(hovered ? 1 : 0);
}

void PremiumSignInButton::enterEvent(QEnterEvent* event)
{
    if (isActive())
        setHovered(true);
    HoverButton::enterEvent(event);
}

void PremiumSignInButton::leaveEvent(QEvent* event)
{
    // Unlike the entry, leaving does not ask isActive(): a button that became inactive under the
    // pointer would otherwise stay grown.
    setHovered(false);
    HoverButton::leaveEvent(event);
}

SoftShadow PremiumSignInButton::glow() const
{
    SoftShadow now = glow_.at(hoverShare_.value());
    now.color = withOpacity(now.color, glowStrength());
    return now;
}

std::optional<QRectF> PremiumSignInButton::shimmerBand() const
{
    if (!shimmer_->isVisibleTo(this))
        return std::nullopt;
    return shimmer_->box();
}

void PremiumSignInButton::paintGlow(QPainter& painter, const QRectF& box)
{
    // With no gold showing there is no glow, so a disabled button that has finished fading costs
    // the parent nothing here.
    if (glowStrength() > 0)
        glow_.paint(painter, box, cornerRadius(), hoverShare_.value(), glowStrength());
}

QRect PremiumSignInButton::glowArea() const
{
    const qreal reach = glow_.reach();
    // toAlignedRect rounds outwards, so a fractional reach is not cut off: with a reach of 12.5
    // and the button at x = 100, the area starts at x = 87.
    return QRectF(geometry()).adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

QRegion PremiumSignInButton::opaqueArea() const
{
    if (!isVisible())
        return {};
    const QRect box = geometry();
    const int corner = int(std::ceil(cornerRadius()));
    // Two overlapping rectangles form a cross that leaves out the four corner squares. For a 300 ×
    // 50 button with radius 14, one is 272 × 50 and the other 300 × 22. The radius is rounded up
    // so that no partly covered pixel counts as opaque.
    return QRegion(box.adjusted(corner, 0, -corner, 0)) + QRegion(box.adjusted(0, corner, 0, -corner));
}

void PremiumSignInButton::resizeEvent(QResizeEvent* event)
{
    HoverButton::resizeEvent(event);
    // The band is not in the row layout, so nothing else gives it the button's size.
    shimmer_->setGeometry(rect());
}

const QPixmap& PremiumSignInButton::fill(bool gold)
{
    QPixmap& picture = gold ? goldFill_ : greyFill_;
    const qreal dpr = devicePixelRatioF();
    // The picture is kept while its pixel size and ratio still match: 300 × 50 at a ratio of 1.5
    // needs 450 × 75 pixels. Colours are not part of this test, so a change of colour alone does
    // not redraw it.
    if (picture.size() == (QSizeF(size()) * dpr).toSize() && picture.devicePixelRatio() == dpr)
        return picture;
    picture = QPixmap((QSizeF(size()) * dpr).toSize());
    picture.setDevicePixelRatio(dpr);
    // A new pixmap's content is undefined, and the corners outside the rounded shape must stay
    // clear.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius(), cornerRadius());
    if (!gold) {
        painter.fillPath(shape, LoginColours::buttonDisabledFill);
        return picture;
    }
    QLinearGradient metal(rect().topLeft(), rect().topRight());
    metal.setColorAt(0.0, Theme::deepGold);
    metal.setColorAt(0.45, Theme::gold);
    metal.setColorAt(1.0, Theme::lightGold);
    painter.fillPath(shape, metal);
    // A sheen on the upper half gives the gold its polish.
    QLinearGradient sheen(rect().topLeft(), QPointF(rect().left(), rect().center().y()));
    sheen.setColorAt(0.0, st_->sheenTop);
    // The gradient ends at the middle of the height; below that, its default pad spread carries
    // sheenBottom on, so the fill still covers the whole shape.
    sheen.setColorAt(1.0, st_->sheenBottom);
    painter.fillPath(shape, sheen);
    return picture;
}

void PremiumSignInButton::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Gold over grey, so that the two cross-fade without the page showing through. Both are
    // copied from their pictures: the light band repaints a strip of the button every frame.
    const qreal gold = fillGoldShare();
    paintByRect(painter, event->region(), [&](const QRect&) {
        // Once the fade has settled only one picture is drawn: a share of 1 skips the grey, a
        // share of 0 the gold.
        if (gold < 1)
            painter.drawPixmap(QPointF(0, 0), fill(false));
        if (gold > 0) {
            painter.setOpacity(gold);
            painter.drawPixmap(QPointF(0, 0), fill(true));
        }
    });
    // The pressed shade and the focus ring belong to an enabled button only.
    if (!isEnabled())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius(), cornerRadius());
    if (isDown())
        painter.fillPath(shape, st_->pressedShade);
    if (hasFocus()) {
        // A ring in the ink of the words, inside the edge: a light one would vanish into the gold.
        const qreal inset = st_->focusRingInset;
        const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(Theme::buttonText, st_->focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        // Taking the inset off the radius keeps the ring concentric with the edge: radius 14 with
        // an inset of 4 gives 10.
        painter.drawRoundedRect(ring, cornerRadius() - inset, cornerRadius() - inset);
    }
}

} // namespace corvane
