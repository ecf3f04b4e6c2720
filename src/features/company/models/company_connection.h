#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// How the company's workspace opens after sign-in.
enum class CompanyLaunchMode {
    webErp,
};

[[nodiscard]] std::string_view toText(CompanyLaunchMode mode);
[[nodiscard]] std::optional<CompanyLaunchMode> companyLaunchModeFromText(std::string_view text);

// The company deployment the client is bound to. Whoever builds one has checked `apiBaseUrl`
// with CompanyConnectionPolicy and `companyId` with isCompanyIdText().
struct CompanyConnection {
    std::string apiBaseUrl;
    CompanyLaunchMode launchMode = CompanyLaunchMode::webErp;
    std::string companyId;
    std::string companyName;

    friend bool operator==(const CompanyConnection&, const CompanyConnection&) = default;
};

// True for UUID text as the company server issues it: 8-4-4-4-12 lower-case hexadecimal digits.
[[nodiscard]] bool isCompanyIdText(std::string_view text);

} // namespace corvane
