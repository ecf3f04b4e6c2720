#include "core/ui/error_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/action_button.h"
#include "core/ui/icons.h"
#include "core/ui/labels.h"
#include "core/ui/wrapping_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {
constexpr qreal cornerRadius = 14;
constexpr int iconSize = 20;
constexpr int actionHeight = 34;
constexpr qreal fillOpacity = 0.12;
constexpr qreal borderOpacity = 0.38;
} // namespace

ErrorPanel::ErrorPanel(const std::optional<QString>& actionLabel, QWidget* parent)
    // Wrapping inside a word too: a server's message may be one long run of characters.
    : QWidget(parent), message_(makeLabel<WrappingLabel>(QString(), TextStyles::body.font(), Theme::errorText, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 11, actionLabel ? 8 : 14, 11);
    row->setSpacing(10);
    QLabel* icon = makeLabel(Icons::glyph(Icon::errorOutline), Icons::font(iconSize), Theme::error, this);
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
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(box, withOpacity(Theme::error, fillOpacity));
    painter.setPen(QPen(withOpacity(Theme::error, borderOpacity), 1));
    painter.drawPath(box);
}

} // namespace corvane
