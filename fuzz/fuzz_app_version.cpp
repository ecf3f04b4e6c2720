// AppVersion::parse on any text. A version that parses must print to a text that parses back to it.
#include "core/format_exception.h"
#include "features/update/models/app_version.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto version = corvane::AppVersion::parse(text);
        if (corvane::AppVersion::parse(version.toString()) != version
            || corvane::AppVersion::parse(version.releaseVersion()).compareTo(version) > 0)
            std::abort();
    } catch (const corvane::FormatException&) {
    }
    return 0;
}
