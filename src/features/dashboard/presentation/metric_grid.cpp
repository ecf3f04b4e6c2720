#include "features/dashboard/presentation/metric_grid.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {
constexpr int fourColumnsFrom = 1180;
constexpr int twoColumnsFrom = 720;

int rowCount(std::size_t cards, int columns)
{
    return static_cast<int>((cards + columns - 1) / columns);
}
} // namespace

int metricGridColumns(int width)
{
    if (width >= fourColumnsFrom)
        return 4;
    return width >= twoColumnsFrom ? 2 : 1;
}

double metricCardWidth(int width, int columns)
{
    return static_cast<double>(width - (columns - 1) * metricGridGap) / columns;
}

std::vector<MetricCellSpan> metricCellSpans(int width, int columns)
{
    const double cardWidth = metricCardWidth(width, columns);
    std::vector<MetricCellSpan> spans;
    spans.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        const double exactLeft = column * (cardWidth + metricGridGap);
        const int left = static_cast<int>(std::lround(exactLeft));
        const int right = static_cast<int>(std::lround(exactLeft + cardWidth));
        spans.push_back({left, right - left});
    }
    return spans;
}

MetricGrid::MetricGrid(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MetricGrid::addCard(QWidget* card)
{
    card->setParent(this);
    cards_.push_back(card);
    card->show();
    updateGeometry();
    arrange();
}

int MetricGrid::rowHeight() const
{
    int height = 0;
    for (const QWidget* card : cards_)
        height = std::max({height, card->sizeHint().height(), card->minimumHeight()});
    return height;
}

int MetricGrid::heightForWidth(int width) const
{
    if (cards_.empty())
        return 0;
    const int rows = rowCount(cards_.size(), metricGridColumns(width));
    return rows * rowHeight() + (rows - 1) * metricGridGap;
}

QSize MetricGrid::sizeHint() const
{
    return {fourColumnsFrom, heightForWidth(fourColumnsFrom)};
}

QSize MetricGrid::minimumSizeHint() const
{
    return {0, heightForWidth(0)};
}

void MetricGrid::resizeEvent(QResizeEvent*)
{
    arrange();
}

void MetricGrid::arrange()
{
    const int columns = metricGridColumns(width());
    const std::vector<MetricCellSpan> spans = metricCellSpans(width(), columns);
    const int cardHeight = rowHeight();
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        const MetricCellSpan& span = spans[index % columns];
        const int row = static_cast<int>(index / columns);
        cards_[index]->setGeometry(span.left, row * (cardHeight + metricGridGap), span.width, cardHeight);
    }
}

} // namespace corvane
