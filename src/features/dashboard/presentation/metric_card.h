#pragma once

#include "core/ui/widgets/icons.h"
#include "features/dashboard/presentation/dashboard_style.h"

#include <QWidget>

namespace corvane {

class ShrinkToFitLabel;

// One headline figure: its symbol in a tile with a decorative arrow across from it, the title in
// small muted type and the value in large bold type on one line, scaled down rather than cut.
class MetricCard : public QWidget {
    Q_OBJECT
public:
    MetricCard(const MetricCardStyle& style, const QString& title, const QString& value, Glyph glyph,
               QWidget* parent = nullptr);

    [[nodiscard]] ShrinkToFitLabel* valueLabel() const { return value_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MetricCardStyle& style_;
    Glyph glyph_;
    ShrinkToFitLabel* value_;
};

} // namespace corvane
