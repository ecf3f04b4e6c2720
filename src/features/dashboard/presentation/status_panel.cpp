#include "features/dashboard/presentation/status_panel.h"

#include "core/ui/widgets/flow_layout.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/status_item.h"

#include <QPainter>

namespace corvane {

StatusPanel::StatusPanel(const StatusPanelStyle& style, const StatusItemStyle& itemStyle,
                         const std::vector<StatusItemText>& items, QWidget* parent)
    : QWidget(parent)
{
    auto* flow = new FlowLayout(style.horizontalGap, style.verticalGap, this);
    flow->setContentsMargins(style.padding, style.padding, style.padding, style.padding);
    for (const StatusItemText& item : items)
        flow->addWidget(new StatusItem(itemStyle, item.label, item.value, item.glyph, this));
}

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDashboardSurface(painter, rect());
}

} // namespace corvane
