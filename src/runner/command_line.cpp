#include "runner/command_line.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

// Qt's own arguments (QGuiApplication, QApplication and the X11 platform), which Qt reads and
// removes from the list when the application is made.
constexpr std::array<std::string_view, 16> qtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "display", "name", "visual", "session", "style", "stylesheet"};
constexpr std::array<std::string_view, 6> qtFlags{"reverse", "sync", "nograb", "dograb", "widgetcount", "testability"};
constexpr std::array<std::string_view, 3> qtOptionsWithJoinedValue{"qmljsdebugger=", "style=", "stylesheet="};

// Qt takes its options with one dash or two.
std::string_view qtOptionName(std::string_view argument)
{
    if (argument.starts_with("--"))
        return argument.substr(2);
    if (argument.starts_with('-'))
        return argument.substr(1);
    return {};
}

bool isOneOf(std::string_view name, std::span<const std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

bool startsWithOneOf(std::string_view name, std::span<const std::string_view> prefixes)
{
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
}

std::string baseName(std::string_view program)
{
    const auto slash = program.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? program : program.substr(slash + 1);
    return std::string(name.empty() ? "corvane-one" : name);
}

std::string usage(const std::string& name)
{
    return "Usage: " + name + " [--help | --version]\n"
           "The desktop client of a company's web ERP. Without options it opens its window, or brings\n"
           "the window of the program already running in this session to the front.\n"
           "\n"
           "  --help     print this help and exit\n"
           "  --version  print the name, version and build and exit\n"
           "\n"
           "Qt's own options, such as -platform wayland or xcb, are passed to Qt.\n";
}

} // namespace

CommandLineAnswer readCommandLine(std::string_view program, std::span<const std::string_view> arguments,
                                  std::string_view version, std::string_view buildNumber)
{
    const std::string name = baseName(program);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help")
            return {.exitCode = 0, .standardOutput = usage(name), .standardError = {}};
        if (argument == "--version") {
            return {.exitCode = 0,
                    .standardOutput = "CORVANE ONE " + std::string(version) + " (build " + std::string(buildNumber) + ")\n",
                    .standardError = {}};
        }
        const std::string_view option = qtOptionName(argument);
        if (isOneOf(option, qtOptionsWithValue)) {
            if (++i < arguments.size())
                continue;
            return {.exitCode = 2,
                    .standardOutput = {},
                    .standardError = name + ": \"" + std::string(argument) + "\" needs a value\n"};
        }
        if (isOneOf(option, qtFlags) || startsWithOneOf(option, qtOptionsWithJoinedValue))
            continue;
        return {.exitCode = 2,
                .standardOutput = {},
                .standardError = name + ": unknown argument \"" + std::string(argument) + "\" (see " + name + " --help)\n"};
    }
    return {};
}

} // namespace corvane
