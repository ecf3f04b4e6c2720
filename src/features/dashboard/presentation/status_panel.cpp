#include "features/dashboard/presentation/status_panel.h"

#include "core/ui/widgets/flow_layout.h"
#include "features/dashboard/presentation/dashboard_surface.h"
#include "features/dashboard/presentation/status_item.h"

#include <QPainter>

namespace corvane {
namespace {
constexpr int padding = 22;
constexpr int horizontalGap = 28;
constexpr int verticalGap = 18;
} // namespace

StatusPanel::StatusPanel(const std::vector<StatusItemText>& items, QWidget* parent) : QWidget(parent)
{
    auto* flow = new FlowLayout(horizontalGap, verticalGap, this);
    flow->setContentsMargins(padding, padding, padding, padding);
    for (const StatusItemText& item : items)
        flow->addWidget(new StatusItem(item.label, item.value, item.glyph, this));
}

void StatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDashboardSurface(painter, rect());
}

} // namespace corvane
