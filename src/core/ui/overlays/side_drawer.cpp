#include "core/ui/overlays/side_drawer.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_curve.h"
#include "core/ui/widgets/accessible_roles.h"
#include "core/ui/widgets/focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr qreal cornerRadius = 14;

} // namespace

SideDrawer::SideDrawer(const QString& accessibleName, QWidget* host)
    : QWidget(host), panel_(new QWidget(this)), slide_(new AnimationController(this, slideDuration))
{
    setAccessibleRole(*this, QAccessible::Dialog);
    setAccessibleName(accessibleName);
    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    connect(slide_, &AnimationController::ticked, this, &SideDrawer::step);
    host->installEventFilter(this);
    hide();
}

void SideDrawer::open(QWidget* content)
{
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = content;
    panel_->layout()->addWidget(content);
    content->show();
    if (!open_) {
        QWidget* focused = QApplication::focusWidget();
        focusBeforeOpening_ = focused && focused != this && !isAncestorOf(focused) ? focused : nullptr;
    }
    open_ = true;
    place();
    show();
    raise();
    if (!focusFirstControl(panel_))
        setFocus(Qt::OtherFocusReason);
    slideTo(1);
}

void SideDrawer::close()
{
    if (!open_)
        return;
    open_ = false;
    if (focusBeforeOpening_)
        focusBeforeOpening_->setFocus(Qt::OtherFocusReason);
    focusBeforeOpening_ = nullptr;
    slideTo(0);
}

QRect SideDrawer::panelGeometry() const
{
    return panel_->geometry();
}

void SideDrawer::slideTo(double target)
{
    from_ = shown_;
    to_ = target;
    slide_->forward();
}

void SideDrawer::step()
{
    shown_ = from_ + (to_ - from_) * Curves::easeOut(slide_->value());
    place();
    update();
    if (slide_->isAnimating() || open_)
        return;
    hide();
    if (content_) {
        content_->hide();
        // Later: the panel may be closing from inside a handler of its own content.
        content_->deleteLater();
    }
    emit closed();
}

void SideDrawer::place()
{
    const QWidget* host = parentWidget();
    setGeometry(host->rect());
    const int width = panelWidth();
    panel_->setGeometry(static_cast<int>(std::lround(-width * (1 - shown_))), 0, width, height());
}

int SideDrawer::panelWidth() const
{
    return std::max(0, std::min(maxPanelWidth, parentWidget()->width() - pageMargin));
}

bool SideDrawer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden())
        place();
    return QWidget::eventFilter(watched, event);
}

bool SideDrawer::focusNextPrevChild(bool next)
{
    // Closing: the focus leaves with the default rules.
    if (!open_)
        return QWidget::focusNextPrevChild(next);
    cycleFocusWithin(panel_, next);
    return true;
}

void SideDrawer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SideDrawer::mousePressEvent(QMouseEvent* event)
{
    // Presses inside the panel that no control took end here and change nothing.
    if (!panel_->geometry().contains(event->position().toPoint()))
        close();
    event->accept();
}

void SideDrawer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), withOpacity(Theme::scrim, shown_));
    // Rounded on the side facing the page; the other corners lie beyond the host's edge.
    const QRectF panel = QRectF(panel_->geometry()).adjusted(-cornerRadius, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Theme::rule, 1.0));
    painter.setBrush(CorvaneTheme::dark.colorScheme.surface);
    painter.drawRoundedRect(panel, cornerRadius, cornerRadius);
}

} // namespace corvane
