#pragma once

#include "features/dashboard/presentation/dashboard_texts.h"

#include <QWidget>

#include <vector>

namespace corvane {

// The session's facts side by side, flowing onto further lines when the panel is narrow.
class StatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanel(const std::vector<StatusItemText>& items, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
