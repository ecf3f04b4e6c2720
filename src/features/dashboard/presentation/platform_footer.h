#pragma once

#include "features/dashboard/presentation/dashboard_style.h"

#include <QWidget>

namespace corvane {

// The centred line at the foot of the dashboard.
class PlatformFooter : public QWidget {
    Q_OBJECT
public:
    explicit PlatformFooter(const PlatformFooterStyle& style, QWidget* parent = nullptr);
};

} // namespace corvane
