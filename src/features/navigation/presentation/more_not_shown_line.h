#pragma once

#include "core/ui/widgets/wrapping_label.h"
#include "features/navigation/models/navigation_data.h"

#include <cstddef>
#include <span>
#include <vector>

class QBoxLayout;

namespace corvane {

// A panel lists at most this many modules, and an expanded module at most this many children.
// The server may send any number and the record keeps them all, but a widget for each of 100,000
// entries stalls the window for minutes.
inline constexpr std::size_t shownEntryLimit = 500;

// The entries of `items` that a list shows: the first `shownEntryLimit`.
[[nodiscard]] std::span<const NavigationItem> shownEntries(const std::vector<NavigationItem>& items);

// The line that closes a list showing fewer entries than it has: "<n> more not shown".
class MoreNotShownLine : public WrappingLabel {
    Q_OBJECT
public:
    explicit MoreNotShownLine(std::size_t notShown, QWidget* parent = nullptr);
};

// Closes `list` with that line when `items` has more entries than it shows.
void addMoreNotShownLine(QBoxLayout* list, const std::vector<NavigationItem>& items, QWidget* parent);

} // namespace corvane
