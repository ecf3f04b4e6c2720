#include "features/erp/presentation/erp_cover.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/action_button.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

// An indeterminate circular progress indicator; it turns only while it is visible.
class ErpCover::Spinner : public QWidget {
public:
    explicit Spinner(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(edge, edge);
        setAccessibleName(QStringLiteral("Signing out"));
        turn_.setStartValue(0.0);
        turn_.setEndValue(360.0);
        turn_.setDuration(1100);
        turn_.setLoopCount(-1);
        connect(&turn_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

    [[nodiscard]] bool isTurning() const { return turn_.state() == QAbstractAnimation::Running; }

protected:
    void showEvent(QShowEvent*) override { turn_.start(); }
    void hideEvent(QHideEvent*) override { turn_.stop(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(CorvaneTheme::dark.colorScheme.primary, stroke, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        const qreal angle = turn_.currentValue().toReal();
        const QRectF box = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
        // Qt counts angles in sixteenths of a degree, counter-clockwise.
        painter.drawArc(box, int(-angle * 16), 270 * 16);
    }

private:
    static constexpr int edge = 36;
    static constexpr qreal stroke = 3.5;
    QVariantAnimation turn_;
};

ErpCover::ErpCover(QWidget* parent)
    : QWidget(parent),
      pages_(new QStackedLayout(this)),
      messagePage_(new QWidget(this)),
      message_(new QLabel(messagePage_)),
      returnButton_(new ActionButton(QStringLiteral("Return to company sign-in"), ActionButton::Style::text,
                                     messagePage_)),
      spinner_(new Spinner(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont font = CorvaneTheme::font();
    font.setPixelSize(17);
    message_->setFont(font);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    message_->setPalette(palette);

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
