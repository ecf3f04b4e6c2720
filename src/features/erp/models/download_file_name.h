#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The file name a download is offered under, from the name its server suggested (UTF-8): one plain
// name in the folder the user picks, that no desktop reads as something else and that still works
// on a computer the file travels to. Only the last path component is kept; leading dots go (no
// hidden file, no "." or ".."); control and bidirectional formatting characters go (nothing hides
// the real extension); characters a Windows file name cannot hold become "_"; a Windows device name
// (CON, NUL, COM1 ...) gets a leading "_"; at most `maxBytes` bytes, cut on a character boundary
// with the extension kept. Invalid UTF-8 becomes "_". An empty result is `fallbackName`.
[[nodiscard]] std::string safeDownloadFileName(std::string_view suggested);

inline constexpr std::size_t downloadFileNameMaxBytes = 255;
inline constexpr std::string_view downloadFallbackName = "download";

} // namespace corvane
