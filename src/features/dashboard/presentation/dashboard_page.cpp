#include "features/dashboard/presentation/dashboard_page.h"

#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {

DashboardPage::DashboardPage(const DashboardPageStyle& style, QWidget* parent)
    : QWidget(parent), style_(style), column_(new QWidget(this)), sections_(new QVBoxLayout(column_))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    sections_->setContentsMargins(0, 0, 0, 0);
    sections_->setSpacing(style.sectionGap);
    // The column is placed by hand; its own size constraints must not fight the page's.
    sections_->setSizeConstraint(QLayout::SetNoConstraint);
}

void DashboardPage::addSection(QWidget* section)
{
    sections_->addWidget(section);
}

void DashboardPage::setOuterMargins(const QMargins& margins)
{
    if (margins == margins_)
        return;
    margins_ = margins;
    updateGeometry();
    placeColumn();
}

int DashboardPage::columnWidth(int pageWidth) const
{
    return std::clamp(pageWidth - margins_.left() - margins_.right(), 0, style_.widestColumn);
}

int DashboardPage::heightForWidth(int width) const
{
    return column_->heightForWidth(columnWidth(width)) + margins_.top() + margins_.bottom();
}

QSize DashboardPage::sizeHint() const
{
    const int width = style_.widestColumn + margins_.left() + margins_.right();
    return {width, heightForWidth(width)};
}

QSize DashboardPage::minimumSizeHint() const
{
    return {margins_.left() + margins_.right(), 0};
}

bool DashboardPage::event(QEvent* event)
{
    // A section changed what it needs: the scroll area asks the page's height anew.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

void DashboardPage::resizeEvent(QResizeEvent*)
{
    placeColumn();
}

void DashboardPage::placeColumn()
{
    const int width = columnWidth(this->width());
    column_->setGeometry((this->width() - width) / 2, margins_.top(), width, column_->heightForWidth(width));
}

} // namespace corvane
