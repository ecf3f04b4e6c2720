#pragma once

#include "features/dashboard/presentation/dashboard_style.h"
#include "features/dashboard/presentation/dashboard_texts.h"

#include <QWidget>

#include <vector>

namespace corvane {

// The session's facts side by side, flowing onto further lines when the panel is narrow.
class StatusPanel : public QWidget {
    Q_OBJECT
public:
    StatusPanel(const StatusPanelStyle& style, const StatusItemStyle& itemStyle, const std::vector<StatusItemText>& items,
                QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
