#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// An RFC 3986 URI reference, normalised the way every address rule of the client expects:
// scheme and host lower-cased, an explicit port equal to the scheme's default dropped.
// Path, query, fragment and user information stay percent-encoded as received.
class Uri {
public:
    // Throws FormatException when the text is not a URI reference.
    [[nodiscard]] static Uri parse(std::string_view text);

    [[nodiscard]] const std::string& scheme() const { return scheme_; }
    // Without the brackets of an IP literal ("[2001:db8::1]", "[v1.x]").
    [[nodiscard]] const std::string& host() const { return host_; }
    // Whether the host was written in brackets: an IPv6 address or a future IP form.
    [[nodiscard]] bool hasIpLiteralHost() const { return ipLiteralHost_; }
    [[nodiscard]] bool hasAuthority() const { return hasAuthority_; }
    [[nodiscard]] bool hasUserInfo() const { return userInfo_.has_value(); }
    [[nodiscard]] const std::optional<std::string>& userInfo() const { return userInfo_; }
    [[nodiscard]] bool hasPort() const { return port_.has_value(); }
    [[nodiscard]] const std::optional<std::string>& port() const { return port_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] bool hasQuery() const { return query_.has_value(); }
    [[nodiscard]] const std::optional<std::string>& query() const { return query_; }
    [[nodiscard]] bool hasFragment() const { return fragment_.has_value(); }
    [[nodiscard]] const std::optional<std::string>& fragment() const { return fragment_; }

    // The normalised text of the reference.
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const Uri&, const Uri&) = default;

private:
    Uri() = default;

    std::string scheme_;
    bool hasAuthority_ = false;
    std::optional<std::string> userInfo_;
    std::string host_;
    bool ipLiteralHost_ = false;
    std::optional<std::string> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

} // namespace corvane
