#include "features/erp/presentation/page_zoom.h"

#include <algorithm>

namespace corvane {

int PageZoom::stepped(int level, Step step)
{
    switch (step) {
    case Step::in: {
        const auto larger = std::upper_bound(levels.begin(), levels.end(), level);
        return larger == levels.end() ? levels.back() : *larger;
    }
    case Step::out: {
        const auto notSmaller = std::lower_bound(levels.begin(), levels.end(), level);
        return notSmaller == levels.begin() ? levels.front() : *(notSmaller - 1);
    }
    case Step::reset:
        break;
    }
    return initialLevel;
}

} // namespace corvane
