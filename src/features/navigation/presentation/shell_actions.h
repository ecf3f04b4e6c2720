#pragma once

#include "features/navigation/models/navigation_data.h"

#include <functional>

namespace corvane {

// What the entries of the shell's panels do when selected; the shell that builds them supplies it.
struct ShellActions {
    std::function<void(const NavigationItem&)> tapModule;
    std::function<void()> openUpdateCenter;
    std::function<void()> signOut;
};

} // namespace corvane
