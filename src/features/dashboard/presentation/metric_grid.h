#pragma once

#include "features/dashboard/presentation/dashboard_style.h"

#include <QWidget>

#include <vector>

namespace corvane {

// A card's place across the grid, in whole pixels.
struct MetricCellSpan {
    int left;
    int width;

    friend bool operator==(const MetricCellSpan&, const MetricCellSpan&) = default;
};

// 4 columns from the style's four-column width, 2 from its two-column width, else 1.
[[nodiscard]] int metricGridColumns(const MetricGridStyle& style, int width);
// The exact width of a card: the width left by the gaps, shared by the columns.
[[nodiscard]] double metricCardWidth(const MetricGridStyle& style, int width, int columns);
// The columns' places: the exact edges rounded, so that cards and gaps fill the width exactly and
// no card is more than a pixel off its exact width.
[[nodiscard]] std::vector<MetricCellSpan> metricCellSpans(const MetricGridStyle& style, int width, int columns);

// Lays its cards out in rows by the rules above, as high as the tallest card wants.
class MetricGrid : public QWidget {
    Q_OBJECT
public:
    explicit MetricGrid(const MetricGridStyle& style, QWidget* parent = nullptr);

    // Takes the card over and places it after the others.
    void addCard(QWidget* card);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] int rowHeight() const;
    void arrange();

    const MetricGridStyle& style_;
    std::vector<QWidget*> cards_;
};

} // namespace corvane
