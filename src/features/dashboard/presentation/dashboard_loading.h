#pragma once

#include "features/dashboard/presentation/dashboard_style.h"

#include <QWidget>

namespace corvane {

// The whole screen while the dashboard loads: a turning gold ring, and nothing to press.
class DashboardLoading : public QWidget {
    Q_OBJECT
public:
    explicit DashboardLoading(const DashboardLoadingStyle& style, QWidget* parent = nullptr);
};

} // namespace corvane
