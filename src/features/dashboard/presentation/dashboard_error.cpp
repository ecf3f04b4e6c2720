#include "features/dashboard/presentation/dashboard_error.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/labels.h"
#include "features/dashboard/presentation/dashboard_surface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {

constexpr int cardWidth = 440;
constexpr int pageMargin = 24;
constexpr int cardPadding = 32;
constexpr int glyphSize = 48;
constexpr int actionSpacing = 8;
constexpr TextStyle titleStyle{22, QFont::Bold};
constexpr TextStyle messageStyle{14};

// The card itself, on the dashboard's surface; its children stand in a column.
class ErrorCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintDashboardSurface(painter, rect());
    }
};

} // namespace

DashboardError::DashboardError(const QString& message, QWidget* parent) : QWidget(parent)
{
    card_ = new ErrorCard(this);
    QWidget* card = card_;

    auto* glyph = makeLabel(Icons::glyph(Icon::cloudOff), Icons::font(glyphSize), Theme::gold, card);
    glyph->setAccessibleName(QStringLiteral("Connection problem"));
    auto* title = makeLabel(QStringLiteral("Dashboard unavailable"), titleStyle.font(), Theme::nearWhite, card);
    message_ = makeLabel(message, messageStyle.font(), Theme::coolGrey, card);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    retry_ = new ActionButton(QStringLiteral("TRY AGAIN"), ActionButton::Style::filled, card);
    retry_->setLeadingIcon(Icon::refresh);
    connect(retry_, &ActionButton::clicked, this, &DashboardError::retryRequested);
    signOut_ = new ActionButton(QStringLiteral("Sign out"), ActionButton::Style::text, card);
    signOut_->setLeadingIcon(Icon::logout);
    connect(signOut_, &ActionButton::clicked, this, &DashboardError::signOutRequested);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(actionSpacing);
    actions->addWidget(retry_, 1);
    actions->addWidget(signOut_);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    column->setSpacing(0);
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(message_);
    column->addSpacing(24);
    column->addLayout(actions);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    page->addStretch(1);
    page->addWidget(card, 0, Qt::AlignHCenter);
    page->addStretch(1);
}

void DashboardError::resizeEvent(QResizeEvent* event)
{
    // As wide as the card may be, narrower only when the window is.
    card_->setFixedWidth(qMin(cardWidth, width() - 2 * pageMargin));
    QWidget::resizeEvent(event);
}

QString DashboardError::message() const
{
    return message_->text();
}

} // namespace corvane
