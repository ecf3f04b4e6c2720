#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

// What the program's arguments ask for. The program takes only --help and --version; the
// arguments Qt itself reads (-platform, -session from session restore, ...) are left to Qt.
struct CommandLineAnswer {
    // Set when the program ends at once with this code, before any window or display.
    std::optional<int> exitCode;
    std::string standardOutput;
    std::string standardError;
};

// `program` is how the user called it (argv[0]); `arguments` are the ones after it.
[[nodiscard]] CommandLineAnswer readCommandLine(std::string_view program, std::span<const std::string_view> arguments,
                                                std::string_view version, std::string_view buildNumber);

} // namespace corvane
