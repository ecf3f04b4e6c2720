#pragma once

namespace corvane {

// The desktop platform this build runs on, as a text on screen names it ("Linux Optimized").
#if defined(Q_OS_WIN) || defined(_WIN32)
inline constexpr char platformName[] = "Windows";
#elif defined(Q_OS_MACOS) || defined(__APPLE__)
inline constexpr char platformName[] = "Mac";
#else
inline constexpr char platformName[] = "Linux";
#endif

} // namespace corvane
