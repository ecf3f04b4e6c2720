#include "features/company/models/company_connection_policy.h"

#include "core/format_exception.h"

#include <algorithm>
#include <array>
#include <functional>

namespace corvane {
namespace {

bool isLowerAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool isBase64UrlChar(char c)
{
    return isLowerAlnum(c) || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

bool onlyDigitsAndDots(std::string_view host)
{
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

bool hasHostShape(std::string_view host)
{
    if (host.size() < 2 || !isLowerAlnum(host.front()) || !isLowerAlnum(host.back()))
        return false;
    return std::all_of(host.begin(), host.end(), [](char c) { return isLowerAlnum(c) || c == '.' || c == '-'; });
}

bool labelsHaveValidLength(std::string_view host)
{
    std::size_t start = 0;
    while (true) {
        const auto dot = host.find('.', start);
        const auto length = (dot == std::string_view::npos ? host.size() : dot) - start;
        if (length < 1 || length > 63)
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool hasReservedSuffix(std::string_view host)
{
    return endsWith(host, ".localhost") || endsWith(host, ".local") || endsWith(host, ".internal");
}

bool isTicketFragment(std::string_view fragment)
{
    constexpr std::string_view prefix = "ticket=";
    if (fragment.substr(0, prefix.size()) != prefix)
        return false;
    const auto ticket = fragment.substr(prefix.size());
    return ticket.size() >= 32 && ticket.size() <= 200 && std::all_of(ticket.begin(), ticket.end(), isBase64UrlChar);
}

template <typename Rule>
bool judge(std::string_view text, Rule rule)
{
    try {
        return rule(Uri::parse(text));
    } catch (const FormatException&) {
        return false;
    }
}

} // namespace

CompanyConnectionPolicy::CompanyConnectionPolicy(std::string_view apiBaseUrl)
    : baseUri_(Uri::parse(apiBaseUrl))
{
    const Uri& uri = baseUri_;
    const std::string& host = uri.host();
    // In this order: the first rule broken ends the check.
    const std::array<std::function<bool()>, 13> rules = {
        [&] { return uri.scheme() == "https"; },
        [&] { return !uri.hasUserInfo(); },
        [&] { return !uri.hasPort(); },
        [&] { return !uri.hasQuery(); },
        [&] { return !uri.hasFragment(); },
        [&] { return uri.path() == "/api/v1/"; },
        [&] { return !uri.hasIpLiteralHost(); },
        [&] { return host.find('.') != std::string::npos; },
        [&] { return host.find(':') == std::string::npos; },
        [&] { return !onlyDigitsAndDots(host); },
        [&] { return hasHostShape(host); },
        [&] { return labelsHaveValidLength(host); },
        [&] { return !hasReservedSuffix(host); },
    };
    for (const auto& rule : rules) {
        if (!rule())
            throw FormatException(std::string(invalidAddressMessage));
    }
}

bool CompanyConnectionPolicy::allowsNavigation(const Uri& uri) const
{
    return uri.scheme() == "https" && uri.hasAuthority() && uri.host() == baseUri_.host() && !uri.hasPort()
        && !uri.hasUserInfo();
}

bool CompanyConnectionPolicy::allowsApi(const Uri& uri) const
{
    return allowsNavigation(uri) && uri.path().starts_with(baseUri_.path()) && !uri.hasFragment();
}

bool CompanyConnectionPolicy::allowsHandoff(const Uri& uri) const
{
    return allowsNavigation(uri) && uri.path() == handoffPath && !uri.hasQuery() && uri.fragment()
        && isTicketFragment(*uri.fragment());
}

bool CompanyConnectionPolicy::allowsNavigation(std::string_view uri) const
{
    return judge(uri, [this](const Uri& parsed) { return allowsNavigation(parsed); });
}

bool CompanyConnectionPolicy::allowsApi(std::string_view uri) const
{
    return judge(uri, [this](const Uri& parsed) { return allowsApi(parsed); });
}

bool CompanyConnectionPolicy::allowsHandoff(std::string_view uri) const
{
    return judge(uri, [this](const Uri& parsed) { return allowsHandoff(parsed); });
}

} // namespace corvane
