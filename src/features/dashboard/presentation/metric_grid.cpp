#include "features/dashboard/presentation/metric_grid.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {
int rowCount(std::size_t cards, int columns)
{
    return static_cast<int>((cards + columns - 1) / columns);
}
} // namespace

int metricGridColumns(const MetricGridStyle& style, int width)
{
    if (width >= style.fourColumnsFrom)
        return 4;
    return width >= style.twoColumnsFrom ? 2 : 1;
}

double metricCardWidth(const MetricGridStyle& style, int width, int columns)
{
    return static_cast<double>(width - (columns - 1) * style.gap) / columns;
}

std::vector<MetricCellSpan> metricCellSpans(const MetricGridStyle& style, int width, int columns)
{
    const double cardWidth = metricCardWidth(style, width, columns);
    std::vector<MetricCellSpan> spans;
    spans.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        const double exactLeft = column * (cardWidth + style.gap);
        const int left = static_cast<int>(std::lround(exactLeft));
        const int right = static_cast<int>(std::lround(exactLeft + cardWidth));
        spans.push_back({left, right - left});
    }
    return spans;
}

MetricGrid::MetricGrid(const MetricGridStyle& style, QWidget* parent) : QWidget(parent), style_(style)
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
    const int rows = rowCount(cards_.size(), metricGridColumns(style_, width));
    return rows * rowHeight() + (rows - 1) * style_.gap;
}

QSize MetricGrid::sizeHint() const
{
    return {style_.fourColumnsFrom, heightForWidth(style_.fourColumnsFrom)};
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
    const int columns = metricGridColumns(style_, width());
    const std::vector<MetricCellSpan> spans = metricCellSpans(style_, width(), columns);
    const int cardHeight = rowHeight();
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        const MetricCellSpan& span = spans[index % columns];
        const int row = static_cast<int>(index / columns);
        cards_[index]->setGeometry(span.left, row * (cardHeight + style_.gap), span.width, cardHeight);
    }
}

} // namespace corvane
