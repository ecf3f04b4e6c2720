#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// A release number major.minor.patch with a build number. The build number takes part in the
// order, so 1.2.0+5 is newer than 1.2.0 (which is 1.2.0+0).
class AppVersion {
public:
    static constexpr std::string_view invalidMessage = "Invalid application version.";

    // Reads "major.minor.patch" with an optional "+build", ASCII digits only, surrounding white
    // space ignored. Throws FormatException(invalidMessage), also when a number does not fit
    // a signed 64-bit integer.
    [[nodiscard]] static AppVersion parse(std::string_view text);

    [[nodiscard]] std::int64_t major() const { return major_; }
    [[nodiscard]] std::int64_t minor() const { return minor_; }
    [[nodiscard]] std::int64_t patch() const { return patch_; }
    [[nodiscard]] std::int64_t build() const { return build_; }

    // Negative, zero or positive as this version is older than, equal to or newer than other.
    [[nodiscard]] int compareTo(const AppVersion& other) const;

    // "major.minor.patch", as shown to users.
    [[nodiscard]] std::string releaseVersion() const;
    // "major.minor.patch+build", always with the build number.
    [[nodiscard]] std::string toString() const;

    // Members are declared in the order of comparison.
    friend std::strong_ordering operator<=>(const AppVersion&, const AppVersion&) = default;
    friend bool operator==(const AppVersion&, const AppVersion&) = default;

private:
    AppVersion(std::int64_t major, std::int64_t minor, std::int64_t patch, std::int64_t build);

    std::int64_t major_;
    std::int64_t minor_;
    std::int64_t patch_;
    std::int64_t build_;
};

} // namespace corvane
