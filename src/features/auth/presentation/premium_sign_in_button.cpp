#include "features/auth/presentation/premium_sign_in_button.h"

#include "core/ui/icons.h"
#include "features/auth/presentation/login_look.h"
#include "features/auth/presentation/spinner.h"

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
} // namespace

PremiumSignInButton::PremiumSignInButton(int height, QWidget* parent)
    : HoverButton(parent),
      spinner_(new Spinner(verifyingSpinner, loginColors().coolGrey, this)),
      label_(makeLoginLabel(QString(), loginFont(15, QFont::Bold, 3), loginColors().buttonText, this)),
      arrow_(makeLoginLabel(Icons::glyph(Icon::arrowForward), Icons::font(arrowSize), loginColors().buttonText, this))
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
    const LoginColors& colors = loginColors();
    content_ = isSigningIn ? Content::signingIn : isVerifyingCompany ? Content::verifyingCompany : Content::signIn;
    setEnabled(enabled);

    const int spinnerEdge = content_ == Content::signingIn ? signingInSpinner : verifyingSpinner;
    spinner_->setFixedSize(spinnerEdge, spinnerEdge);
    spinner_->setVisible(content_ != Content::signIn);
    label_->setVisible(content_ != Content::signingIn);
    label_->setText(content_ == Content::verifyingCompany ? QStringLiteral("VERIFYING COMPANY")
                                                          : QStringLiteral("SIGN IN"));
    arrow_->setVisible(content_ == Content::signIn);

    const QColor ink = enabled ? colors.buttonText : colors.buttonDisabledText;
    setLabelColor(label_, ink);
    setLabelColor(arrow_, ink);
    spinner_->setColor(enabled ? colors.buttonText : colors.coolGrey);
    setAccessibleDescription(content_ == Content::signingIn          ? QStringLiteral("Signing in")
                             : content_ == Content::verifyingCompany ? QStringLiteral("Verifying company")
                                                                     : QString());
    setCursor(isActive() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

SoftShadow PremiumSignInButton::restingGlow()
{
    return {withOpacity(loginColors().gold, 0.32), 20, 0, {0, 8}};
}

void PremiumSignInButton::paintEvent(QPaintEvent*)
{
    const LoginColors& colors = loginColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    if (!isEnabled()) {
        painter.fillPath(shape, colors.buttonDisabledFill);
        return;
    }
    QLinearGradient metal(rect().topLeft(), rect().topRight());
    metal.setColorAt(0.0, colors.deepGold);
    metal.setColorAt(0.45, colors.gold);
    metal.setColorAt(1.0, colors.lightGold);
    painter.fillPath(shape, metal);
    // A sheen on the upper half gives the gold its polish.
    QLinearGradient sheen(rect().topLeft(), QPointF(rect().left(), rect().center().y()));
    sheen.setColorAt(0.0, withOpacity(colors.paleGold, 0.35));
    sheen.setColorAt(1.0, withOpacity(colors.paleGold, 0));
    painter.fillPath(shape, sheen);
    if (isDown())
        painter.fillPath(shape, withOpacity(colors.shadow, 0.14));
    if (hasFocus()) {
        painter.setPen(QPen(colors.paleGold, 1.5));
        painter.drawPath(shape);
    }
}

} // namespace corvane
