/*
 * Caps how many entries a list shows and words the line that counts the rest. Both functions use
 * shownEntryLimit, so shown and counted entries add up to the whole.
 */
#include "features/navigation/presentation/more_not_shown_line.h"

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/widgets/labels.h"

#include <QBoxLayout>

#include <algorithm>

namespace corvane {

std::span<const NavigationItem> shownEntries(const std::vector<NavigationItem>& items)
{
    // The span points into `items`, which must outlive it.
    return std::span(items).first(std::min(items.size(), shownEntryLimit));
}

MoreNotShownLine::MoreNotShownLine(std::size_t notShown, QWidget* parent)
    : WrappingLabel(QString::number(notShown) + QStringLiteral(" more not shown"), parent)
{
    styleLabel(this, TextStyles::caption.font(), Theme::mutedGrey);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(4, 6, 4, 6);
}

void addMoreNotShownLine(QBoxLayout* list, const std::vector<NavigationItem>& items, QWidget* parent)
{
    // Exactly 500 entries get no line; 501 get "1 more not shown".
    if (items.size() > shownEntryLimit)
        list->addWidget(new MoreNotShownLine(items.size() - shownEntryLimit, parent));
}

} // namespace corvane
