#pragma once

#include <QWidget>

namespace corvane {

// The whole screen while the dashboard loads: a turning gold ring, and nothing to press.
class DashboardLoading : public QWidget {
    Q_OBJECT
public:
    explicit DashboardLoading(QWidget* parent = nullptr);
};

} // namespace corvane
