#include "core/uri/uri.h"

#include "core/format_exception.h"

#include <boost/url/parse.hpp>

#include <algorithm>
#include <cctype>

namespace corvane {
namespace {

std::string lowerCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::optional<unsigned> defaultPort(const std::string& scheme)
{
    if (scheme == "https" || scheme == "wss")
        return 443;
    if (scheme == "http" || scheme == "ws")
        return 80;
    return std::nullopt;
}

} // namespace

Uri Uri::parse(std::string_view text)
{
    const auto parsed = boost::urls::parse_uri_reference(text);
    if (!parsed)
        throw FormatException("Invalid URI: " + parsed.error().message() + ".");
    const auto& view = *parsed;
    // Boost.URL 1.81 reads "host:12x/" as port 12 and path "x/"; after an authority a path is empty
    // or begins with "/".
    if (view.has_authority() && !view.encoded_path().empty() && !view.encoded_path().starts_with('/'))
        throw FormatException("Invalid URI: the port is not a number.");

    Uri uri;
    uri.scheme_ = lowerCase(view.scheme());
    uri.hasAuthority_ = view.has_authority();
    if (view.has_userinfo())
        uri.userInfo_ = std::string(view.encoded_userinfo());
    // The address form without the brackets of an IP literal, which the text form puts back.
    uri.host_ = lowerCase(view.encoded_host_address());
    uri.ipLiteralHost_ = view.host_type() == boost::urls::host_type::ipv6
                      || view.host_type() == boost::urls::host_type::ipvfuture;
    // An empty port ("host:") is no port at all.
    if (view.has_port() && !view.port().empty()) {
        const auto standard = defaultPort(uri.scheme_);
        if (!standard || view.port_number() != *standard)
            uri.port_ = std::string(view.port());
    }
    uri.path_ = std::string(view.encoded_path());
    if (view.has_query())
        uri.query_ = std::string(view.encoded_query());
    if (view.has_fragment())
        uri.fragment_ = std::string(view.encoded_fragment());
    return uri;
}

std::string Uri::toString() const
{
    std::string text;
    if (!scheme_.empty())
        text += scheme_ + ":";
    if (hasAuthority_) {
        text += "//";
        if (userInfo_)
            text += *userInfo_ + "@";
        text += ipLiteralHost_ ? "[" + host_ + "]" : host_;
        if (port_)
            text += ":" + *port_;
    }
    text += path_;
    if (query_)
        text += "?" + *query_;
    if (fragment_)
        text += "#" + *fragment_;
    return text;
}

} // namespace corvane
