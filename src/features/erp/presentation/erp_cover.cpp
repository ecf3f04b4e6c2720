#include "features/erp/presentation/erp_cover.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/labels.h"
#include "core/ui/widgets/spinner.h"
#include "features/erp/presentation/workspace_texts.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace corvane {
namespace {
constexpr int spinnerDiameter = 36;
// A long arc alone, clear of the edge by half its stroke.
constexpr Spinner::Look spinnerLook{.stroke = 3.5, .arcDegrees = 270, .padding = 1.75};
} // namespace

ErpCover::ErpCover(QWidget* parent)
    : QWidget(parent),
      pages_(new QStackedLayout(this)),
      messagePage_(new QWidget(this)),
      message_(new QLabel(messagePage_)),
      returnButton_(new ActionButton(QString::fromUtf8(WorkspaceTexts::returnToSignIn), ActionButton::Style::text,
                                     messagePage_)),
      spinner_(new Spinner(spinnerDiameter, CorvaneTheme::dark.colorScheme.primary, spinnerLook, this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    spinner_->setAccessibleName(QString::fromUtf8(WorkspaceTexts::signingOut));
    QFont font = CorvaneTheme::font();
    font.setPixelSize(17);
    styleLabel(message_, font, Theme::coverText);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);

    auto* column = new QVBoxLayout(messagePage_);
    column->setSpacing(20);
    column->addStretch(1);
    column->addWidget(message_);
    column->addWidget(returnButton_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(returnButton_, &QAbstractButton::clicked, this, &ErpCover::returnRequested);

    auto* spinnerPage = new QWidget(this);
    auto* centre = new QVBoxLayout(spinnerPage);
    centre->addWidget(spinner_, 0, Qt::AlignCenter);

    pages_->addWidget(messagePage_);
    pages_->addWidget(spinnerPage);
}

void ErpCover::showMessage(const QString& message)
{
    message_->setText(message);
    pages_->setCurrentWidget(messagePage_);
}

void ErpCover::showLeaving()
{
    pages_->setCurrentWidget(spinner_->parentWidget());
}

QString ErpCover::message() const
{
    return pages_->currentWidget() == messagePage_ ? message_->text() : QString();
}

bool ErpCover::isShowingSpinner() const
{
    return spinner_->isVisible() && spinner_->isTurning();
}

void ErpCover::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), CorvaneTheme::dark.screenBackground);
}

} // namespace corvane
