#pragma once

#include <QWidget>

namespace corvane {

// The centred line at the foot of the dashboard.
class PlatformFooter : public QWidget {
    Q_OBJECT
public:
    explicit PlatformFooter(QWidget* parent = nullptr);
};

} // namespace corvane
