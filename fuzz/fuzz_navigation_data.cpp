// The navigation answer on any document. Reading never fails, the tree never goes below its
// depth limit, and without a stated count the module count is the number of modules read. Every
// input is read as it is and deepened around the nesting bound, "children" among the shapes.
#include "core/json/lenient_readers.h"
#include "features/navigation/models/navigation_data.h"
#include "fuzz_check.h"

#include <algorithm>
#include <vector>

using corvane::NavigationItem;
using corvane::fuzz::require;

namespace {

// The levels of the deepest item, the given items being level 1.
int depthOf(const std::vector<NavigationItem>& items)
{
    int deepest = 0;
    for (const auto& item : items)
        deepest = std::max(deepest, 1 + depthOf(item.children()));
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    corvane::fuzz::forEachDocument(data, size, [](const nlohmann::json& document) {
        const auto navigation = corvane::NavigationData::fromJson(document);
        require(depthOf(navigation.modules()) <= NavigationItem::maxDepth);
        if (corvane::member(document, "module_count").is_null())
            require(navigation.moduleCount() == static_cast<std::int64_t>(navigation.modules().size()));

        const auto items = NavigationItem::items(document);
        require(depthOf(items) <= NavigationItem::maxDepth);
        require(depthOf({NavigationItem::fromJson(document)}) <= NavigationItem::maxDepth);
    });
    return 0;
}
