#include "features/update/models/app_version.h"

#include "core/format_exception.h"
#include "core/text/trim.h"

#include <charconv>

namespace corvane {
namespace {

[[noreturn]] void fail()
{
    throw FormatException(std::string(AppVersion::invalidMessage));
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the run of ASCII digits at the front of text and removes it.
std::int64_t takeNumber(std::string_view& text)
{
    std::size_t length = 0;
    while (length < text.size() && isAsciiDigit(text[length]))
        ++length;
    std::int64_t value = 0;
    const auto read = std::from_chars(text.data(), text.data() + length, value);
    if (length == 0 || read.ec != std::errc{})
        fail();
    text.remove_prefix(length);
    return value;
}

bool takeSeparator(std::string_view& text, char separator)
{
    if (!text.starts_with(separator))
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

AppVersion::AppVersion(std::int64_t major, std::int64_t minor, std::int64_t patch, std::int64_t build)
    : major_(major), minor_(minor), patch_(patch), build_(build)
{
}

AppVersion AppVersion::parse(std::string_view text)
{
    auto rest = trim(text);
    const auto major = takeNumber(rest);
    if (!takeSeparator(rest, '.'))
        fail();
    const auto minor = takeNumber(rest);
    if (!takeSeparator(rest, '.'))
        fail();
    const auto patch = takeNumber(rest);
    std::int64_t build = 0;
    if (takeSeparator(rest, '+'))
        build = takeNumber(rest);
    if (!rest.empty())
        fail();
    return AppVersion(major, minor, patch, build);
}

int AppVersion::compareTo(const AppVersion& other) const
{
    const auto order = *this <=> other;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::string AppVersion::releaseVersion() const
{
    return std::to_string(major_) + "." + std::to_string(minor_) + "." + std::to_string(patch_);
}

std::string AppVersion::toString() const
{
    return releaseVersion() + "+" + std::to_string(build_);
}

} // namespace corvane
