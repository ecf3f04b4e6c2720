#include "features/dashboard/presentation/dashboard_error.h"

#include "core/theme/theme_palette.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/icons.h"
#include "core/ui/widgets/labels.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {
namespace {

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

DashboardError::DashboardError(const DashboardErrorStyle& style, const QString& message, QWidget* parent)
    : QWidget(parent), style_(style)
{
    card_ = new ErrorCard(this);
    QWidget* card = card_;

    auto* glyph = makeLabel(Icons::glyph(Icon::cloudOff), Icons::font(style.glyphSize), Theme::gold, card);
    glyph->setAccessibleName(QString::fromUtf8(DashboardWords::connectionProblem));
    auto* title = makeLabel(QString::fromUtf8(DashboardWords::unavailable), style.title.font(), Theme::nearWhite, card);
    message_ = makeLabel(message, style.message.font(), Theme::coolGrey, card);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    retry_ = new ActionButton(QString::fromUtf8(DashboardWords::tryAgain), ActionButton::Style::filled, card);
    retry_->setLeadingIcon(Icon::refresh);
    connect(retry_, &ActionButton::clicked, this, &DashboardError::retryRequested);
    signOut_ = new ActionButton(QString::fromUtf8(DashboardWords::signOut), ActionButton::Style::text, card);
    signOut_->setLeadingIcon(Icon::logout);
    connect(signOut_, &ActionButton::clicked, this, &DashboardError::signOutRequested);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(style.actionSpacing);
    actions->addWidget(retry_, 1);
    actions->addWidget(signOut_);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(style.cardPadding, style.cardPadding, style.cardPadding, style.cardPadding);
    column->setSpacing(0);
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    column->addSpacing(style.glyphToTitle);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(style.titleToMessage);
    column->addWidget(message_);
    column->addSpacing(style.messageToActions);
    column->addLayout(actions);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(style.pageMargin, style.pageMargin, style.pageMargin, style.pageMargin);
    page->addStretch(1);
    page->addWidget(card, 0, Qt::AlignHCenter);
    page->addStretch(1);
}

void DashboardError::resizeEvent(QResizeEvent* event)
{
    // As wide as the card may be, narrower only when the window is.
    card_->setFixedWidth(qMin(style_.cardWidth, width() - 2 * style_.pageMargin));
    QWidget::resizeEvent(event);
}

QString DashboardError::message() const
{
    return message_->text();
}

} // namespace corvane
