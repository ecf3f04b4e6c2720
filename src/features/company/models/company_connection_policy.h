#pragma once

#include "core/uri/uri.h"

#include <string_view>

namespace corvane {

// The address rules of one company, derived from its API base URL: where API requests may go,
// where the web view may navigate, and what a sign-in hand-off URL must look like.
class CompanyConnectionPolicy {
public:
    // Throws FormatException("Invalid licensed company address.") when the base URL breaks a rule,
    // or the URI parser's FormatException when the text is no URI at all.
    explicit CompanyConnectionPolicy(std::string_view apiBaseUrl);

    [[nodiscard]] const Uri& baseUri() const { return baseUri_; }

    [[nodiscard]] bool allowsNavigation(const Uri& uri) const;
    [[nodiscard]] bool allowsApi(const Uri& uri) const;
    [[nodiscard]] bool allowsHandoff(const Uri& uri) const;

    // Text forms; a text that is no URI is simply not allowed.
    [[nodiscard]] bool allowsNavigation(std::string_view uri) const;
    [[nodiscard]] bool allowsApi(std::string_view uri) const;
    [[nodiscard]] bool allowsHandoff(std::string_view uri) const;

    static constexpr std::string_view invalidAddressMessage = "Invalid licensed company address.";
    static constexpr std::string_view handoffPath = "/corvane-one/sso/";

private:
    Uri baseUri_;
};

} // namespace corvane
