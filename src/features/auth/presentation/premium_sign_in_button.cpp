#include "features/auth/presentation/premium_sign_in_button.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/icons.h"
#include "core/ui/labels.h"
#include "core/ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {
constexpr int arrowSize = 20;
constexpr int signingInSpinner = 24;
constexpr int verifyingSpinner = 16;
constexpr TextStyle labelStyle{15, QFont::Bold, 3};
constexpr qreal sheenOpacity = 0.35;
constexpr qreal pressedShade = 0.14;
} // namespace

PremiumSignInButton::PremiumSignInButton(int height, QWidget* parent)
    : HoverButton(parent),
      spinner_(new Spinner(verifyingSpinner, Theme::coolGrey, this)),
      label_(makeLabel(QString(), labelStyle.font(), Theme::buttonText, this)),
      arrow_(makeLabel(Icons::glyph(Icon::arrowForward), Icons::font(arrowSize), Theme::buttonText, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Sign in"));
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

    const int spinnerEdge = content_ == Content::signingIn ? signingInSpinner : verifyingSpinner;
    spinner_->setFixedSize(spinnerEdge, spinnerEdge);
    spinner_->setVisible(content_ != Content::signIn);
    label_->setVisible(content_ != Content::signingIn);
    label_->setText(content_ == Content::verifyingCompany ? QStringLiteral("VERIFYING COMPANY")
                                                          : QStringLiteral("SIGN IN"));
    arrow_->setVisible(content_ == Content::signIn);

    const QColor ink = enabled ? Theme::buttonText : Theme::buttonDisabledText;
    setLabelColor(label_, ink);
    setLabelColor(arrow_, ink);
    spinner_->setColor(enabled ? Theme::buttonText : Theme::coolGrey);
    setAccessibleDescription(content_ == Content::signingIn          ? QStringLiteral("Signing in")
                             : content_ == Content::verifyingCompany ? QStringLiteral("Verifying company")
                                                                     : QString());
    setCursor(isActive() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

SoftShadow PremiumSignInButton::restingGlow()
{
    return {withOpacity(Theme::gold, 0.32), 20, 0, {0, 8}};
}

void PremiumSignInButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    if (!isEnabled()) {
        painter.fillPath(shape, Theme::buttonDisabledFill);
        return;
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
    if (isDown())
        painter.fillPath(shape, withOpacity(Theme::shadow, pressedShade));
    if (hasFocus()) {
        painter.setPen(QPen(Theme::paleGold, 1.5));
        painter.drawPath(shape);
    }
}

} // namespace corvane
