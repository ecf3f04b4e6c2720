#include "core/ui/overlays/notice_overlay.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/widgets/accessible_roles.h"
#include "core/ui/widgets/labels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace corvane {
namespace {
constexpr int margin = 24;
constexpr int maxWidth = 560;
constexpr qreal radius = 12;
} // namespace

NoticeOverlay::NoticeOverlay(QWidget* host) : QWidget(host), label_(new QLabel(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Announced as it appears, named by its text.
    setAccessibleRole(*this, QAccessible::AlertMessage);
    QFont font = CorvaneTheme::font();
    font.setPixelSize(14);
    styleLabel(label_, font, CorvaneTheme::dark.colorScheme.onSurface);
    label_->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->addWidget(label_);

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    host->installEventFilter(this);
    hide();
}

NoticeOverlay* NoticeOverlay::of(QWidget* host)
{
    auto* overlay = host->findChild<NoticeOverlay*>(QString(), Qt::FindDirectChildrenOnly);
    return overlay ? overlay : new NoticeOverlay(host);
}

void NoticeOverlay::showNotice(const QString& text, Qt::LayoutDirection direction)
{
    text_ = text;
    // A label takes its paragraph direction from its text's first strong letter, not from its
    // layout direction; a right-to-left mark in front makes it run right to left whatever it holds.
    label_->setText(direction == Qt::RightToLeft ? QChar(0x200F) + text : text);
    label_->setLayoutDirection(direction);
    label_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    setAccessibleName(text);
    // A notice over one still shown appears anew, so that it is announced too.
    hide();
    show();
    raise();
    place();
    timer_.start(duration_);
}

QString NoticeOverlay::text() const
{
    return text_;
}

Qt::LayoutDirection NoticeOverlay::textDirection() const
{
    return label_->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

bool NoticeOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isShowing())
        place();
    return QWidget::eventFilter(watched, event);
}

void NoticeOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(CorvaneTheme::dark.dividerColor, 1.0));
    painter.setBrush(CorvaneTheme::dark.colorScheme.surfaceContainerHigh);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void NoticeOverlay::place()
{
    const QWidget* host = parentWidget();
    const int width = std::min(maxWidth, host->width() - 2 * margin);
    const int height = layout()->heightForWidth(width) > 0 ? layout()->heightForWidth(width) : sizeHint().height();
    setGeometry((host->width() - width) / 2, host->height() - margin - height, width, height);
}

} // namespace corvane
