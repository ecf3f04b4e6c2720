#include "features/auth/presentation/error_panel.h"

#include "core/ui/action_button.h"
#include "core/ui/icons.h"
#include "features/auth/presentation/login_look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {
constexpr qreal cornerRadius = 14;
constexpr int iconSize = 20;
constexpr int actionHeight = 34;
} // namespace

ErrorPanel::ErrorPanel(const std::optional<QString>& actionLabel, QWidget* parent)
    : QWidget(parent), message_(makeLoginLabel(QString(), loginFont(13), loginColors().errorText, this))
{
    const LoginColors& colors = loginColors();
    message_->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 11, actionLabel ? 8 : 14, 11);
    row->setSpacing(10);
    QLabel* icon = makeLoginLabel(Icons::glyph(Icon::errorOutline), Icons::font(iconSize), colors.error, this);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(message_, 1);
    if (actionLabel) {
        action_ = new ActionButton(*actionLabel, ActionButton::Style::text, this);
        action_->setFixedHeight(actionHeight);
        connect(action_, &ActionButton::clicked, this, &ErrorPanel::actionTriggered);
        row->addWidget(action_, 0, Qt::AlignVCenter);
    }
}

void ErrorPanel::setMessage(const QString& message)
{
    message_->setText(message);
    setAccessibleName(message);
}

QString ErrorPanel::message() const
{
    return message_->text();
}

void ErrorPanel::setActionAvailable(bool available)
{
    if (action_)
        action_->setEnabled(available);
}

void ErrorPanel::paintEvent(QPaintEvent*)
{
    const LoginColors& colors = loginColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(box, withOpacity(colors.error, 0.12));
    painter.setPen(QPen(withOpacity(colors.error, 0.38), 1));
    painter.drawPath(box);
}

} // namespace corvane
