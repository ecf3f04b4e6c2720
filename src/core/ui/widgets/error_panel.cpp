#include "core/ui/widgets/error_panel.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/accessible_roles.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/labels.h"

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
// A run of characters without a space longer than this gets places where a line may break.
constexpr qsizetype longestUnbrokenRun = 24;

// The message with a zero-width space in every long run of characters: a server's message may be
// one word longer than the panel, which would otherwise run out of it instead of wrapping.
QString breakableAnywhere(const QString& message)
{
    QString shown;
    shown.reserve(message.size() + message.size() / longestUnbrokenRun);
    qsizetype run = 0;
    for (const QChar c : message) {
        run = c.isSpace() ? 0 : run + 1;
        // Never between the halves of a surrogate pair.
        if (run > longestUnbrokenRun && !c.isLowSurrogate()) {
            shown += QChar(0x200B);
            run = 1;
        }
        shown += c;
    }
    return shown;
}
} // namespace

ErrorPanel::ErrorPanel(const std::optional<QString>& actionLabel, QWidget* parent)
    : QWidget(parent), message_(makeLabel(QString(), TextStyles::body.font(), Theme::errorText, this))
{
    message_->setObjectName(QStringLiteral("errorMessage"));
    message_->setWordWrap(true);
    // Read out as it appears: the toolkit's bridge announces an alert that turns showing.
    setAccessibleRole(*this, QAccessible::AlertMessage);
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
    text_ = message;
    message_->setText(breakableAnywhere(message));
    setAccessibleName(message);
}

QString ErrorPanel::message() const
{
    return text_;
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
