/*
 * Sets the leading controls, the title and the trailing controls in one row of fixed height, and
 * paints the background and a divider beneath them. Controls join their group in the order they
 * are added. The title label holds the only copy of the text, and title() reads it back from
 * there.
 */
#include "core/ui/widgets/title_bar.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace corvane {

TitleBar::TitleBar(const QString& title, QWidget* parent)
    : QWidget(parent), leading_(new QHBoxLayout), trailing_(new QHBoxLayout), title_(new ElidedLabel(title, this))
{
    setFixedHeight(height);
    setAccessibleName(title);
    QFont font = CorvaneTheme::font();
    font.setPixelSize(18);
    font.setWeight(QFont::DemiBold);
    styleLabel(title_, font, CorvaneTheme::dark.colorScheme.onSurface);
    title_->setTextInteractionFlags(Qt::NoTextInteraction);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);
    leading_->setSpacing(4);
    trailing_->setSpacing(4);
    row->addLayout(leading_);
    // The only stretch in the row: the title takes the spare width, which keeps the trailing
    // controls at the right edge.
    row->addWidget(title_, 1);
    row->addLayout(trailing_);
}

void TitleBar::addLeading(QWidget* widget)
{
    leading_->addWidget(widget);
}

void TitleBar::addTrailing(QWidget* widget)
{
    trailing_->addWidget(widget);
}

QString TitleBar::title() const
{
    return title_->text();
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), CorvaneTheme::dark.loginPageBackground);
    painter.setPen(CorvaneTheme::dark.dividerColor);
    // `height` is the class constant, which hides QWidget::height(); at 56 the divider lies on row
    // 55, the last one.
    painter.drawLine(0, height - 1, width(), height - 1);
}

} // namespace corvane
