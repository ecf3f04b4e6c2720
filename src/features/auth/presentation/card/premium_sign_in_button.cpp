#include "features/auth/presentation/card/premium_sign_in_button.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/effects/motion_effect.h"
#include "core/ui/effects/paint_by_rect.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/spinner.h"
#include "features/auth/presentation/card/shimmer_band.h"
#include "features/auth/presentation/login_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>

#include <cmath>

namespace corvane {
namespace {
constexpr int arrowSize = 20;
constexpr int signingInSpinner = 24;
constexpr int verifyingSpinner = 16;
constexpr TextStyle labelStyle{15, QFont::Bold, 3};
constexpr qreal sheenOpacity = 0.35;
constexpr qreal pressedShade = 0.14;
constexpr qreal focusRingWidth = 2;
constexpr qreal focusRingInset = 4;

using namespace std::chrono_literals;
constexpr qreal hoverScale = 1.012;
constexpr auto scaleDuration = 180ms;
constexpr auto decorationDuration = 220ms;
constexpr auto shimmerPeriod = 3400ms;
// Room for the grown picture: 1.2 % of a button up to 650 wide is under 4 px a side.
constexpr QMargins scaleReach{4, 1, 4, 1};

SoftShadow glowLook(qreal opacity, qreal blurRadius, qreal spread)
{
    return {withOpacity(Theme::gold, opacity), blurRadius, spread, {0, 8}};
}
} // namespace

PremiumSignInButton::PremiumSignInButton(int height, QWidget* parent)
    : HoverButton(parent),
      scale_(this, 1, scaleDuration, Curves::easeOut),
      goldShare_(this, 0, decorationDuration, Curves::linear),
      hoverShare_(this, 0, decorationDuration, Curves::linear),
      glow_(glowLook(0.32, 20, 0), glowLook(0.48, 28, 1.5)),
      shimmerController_(this, shimmerPeriod),
      spinner_(new Spinner(verifyingSpinner, Theme::coolGrey, this)),
      label_(makeLabel(QString(), labelStyle.font(), Theme::buttonText, this)),
      arrow_(makeLabel(Icons::glyph(Icon::arrowForward), Icons::font(arrowSize), Theme::buttonText, this)),
      // Made last, so that it lies above the words and the arrow.
      shimmer_(new ShimmerBand(cornerRadius, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromUtf8(LoginTexts::signIn));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (QWidget* part : {static_cast<QWidget*>(spinner_), static_cast<QWidget*>(label_), static_cast<QWidget*>(arrow_)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    row->addStretch(1);
    row->addWidget(spinner_, 0, Qt::AlignVCenter);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addWidget(arrow_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    setButtonHeight(height);
    setStatus(false, false, true);

    connect(&scale_.progress(), &AnimationController::ticked, this, [this] {
        MotionLook look;
        look.scale = scale_.value();
        applyMotion(this, look, scaleReach);
    });
    connect(&goldShare_.progress(), &AnimationController::ticked, this, [this] {
        update();
        emit glowChanged();
    });
    connect(&hoverShare_.progress(), &AnimationController::ticked, this, &PremiumSignInButton::glowChanged);
    connect(&shimmerController_, &AnimationController::ticked, this,
            [this] { shimmer_->setProgress(shimmerController_.value()); });
    // From creation to disposal, also while the band is not drawn.
    shimmerController_.repeat();
}

void PremiumSignInButton::setButtonHeight(int height)
{
    setFixedHeight(height);
}

QSize PremiumSignInButton::sizeHint() const
{
    return {280, height()};
}

bool PremiumSignInButton::isActive() const
{
    return isEnabled() && content_ == Content::signIn;
}

QString PremiumSignInButton::label() const
{
    return label_->isVisibleTo(this) ? label_->text() : QString();
}

void PremiumSignInButton::setStatus(bool enabled, bool isSigningIn, bool isVerifyingCompany)
{
    content_ = isSigningIn ? Content::signingIn : isVerifyingCompany ? Content::verifyingCompany : Content::signIn;
    setEnabled(enabled);
    // Not yet on screen (a new card, after a change of layout) it takes its fill at once; on screen
    // the fills cross-fade.
    if (isVisible())
        goldShare_.setTarget(enabled ? 1 : 0);
    else
        goldShare_.jumpTo(enabled ? 1 : 0);
    shimmer_->setVisible(isActive());

    const int spinnerEdge = content_ == Content::signingIn ? signingInSpinner : verifyingSpinner;
    spinner_->setFixedSize(spinnerEdge, spinnerEdge);
    spinner_->setVisible(content_ != Content::signIn);
    label_->setVisible(content_ != Content::signingIn);
    label_->setText(content_ == Content::verifyingCompany ? QString::fromUtf8(LoginTexts::verifyingCompanyButton)
                                                          : QString::fromUtf8(LoginTexts::signInButton));
    arrow_->setVisible(content_ == Content::signIn);

    const QColor ink = enabled ? Theme::buttonText : Theme::buttonDisabledText;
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
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    scale_.setTarget(hovered ? hoverScale : 1.0);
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
    if (glowStrength() > 0)
        glow_.paint(painter, box, cornerRadius, hoverShare_.value(), glowStrength());
}

QRect PremiumSignInButton::glowArea() const
{
    const qreal reach = glow_.reach();
    return QRectF(geometry()).adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

QRegion PremiumSignInButton::opaqueArea() const
{
    if (!isVisible())
        return {};
    const QRect box = geometry();
    const int corner = int(std::ceil(cornerRadius));
    return QRegion(box.adjusted(corner, 0, -corner, 0)) + QRegion(box.adjusted(0, corner, 0, -corner));
}

void PremiumSignInButton::resizeEvent(QResizeEvent* event)
{
    HoverButton::resizeEvent(event);
    shimmer_->setGeometry(rect());
}

const QPixmap& PremiumSignInButton::fill(bool gold)
{
    QPixmap& picture = gold ? goldFill_ : greyFill_;
    const qreal dpr = devicePixelRatioF();
    if (picture.size() == (QSizeF(size()) * dpr).toSize() && picture.devicePixelRatio() == dpr)
        return picture;
    picture = QPixmap((QSizeF(size()) * dpr).toSize());
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    if (!gold) {
        painter.fillPath(shape, Theme::buttonDisabledFill);
        return picture;
    }
    QLinearGradient metal(rect().topLeft(), rect().topRight());
    metal.setColorAt(0.0, Theme::deepGold);
    metal.setColorAt(0.45, Theme::gold);
    metal.setColorAt(1.0, Theme::lightGold);
    painter.fillPath(shape, metal);
    // A sheen on the upper half gives the gold its polish.
    QLinearGradient sheen(rect().topLeft(), QPointF(rect().left(), rect().center().y()));
    sheen.setColorAt(0.0, withOpacity(Theme::paleGold, sheenOpacity));
    sheen.setColorAt(1.0, withOpacity(Theme::paleGold, 0));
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
        if (gold < 1)
            painter.drawPixmap(QPointF(0, 0), fill(false));
        if (gold > 0) {
            painter.setOpacity(gold);
            painter.drawPixmap(QPointF(0, 0), fill(true));
        }
    });
    if (!isEnabled())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    if (isDown())
        painter.fillPath(shape, withOpacity(Theme::shadow, pressedShade));
    if (hasFocus()) {
        // A ring in the ink of the words, inside the edge: a light one would vanish into the gold.
        const QRectF ring = QRectF(rect()).adjusted(focusRingInset, focusRingInset, -focusRingInset, -focusRingInset);
        painter.setPen(QPen(Theme::buttonText, focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, cornerRadius - focusRingInset, cornerRadius - focusRingInset);
    }
}

} // namespace corvane
