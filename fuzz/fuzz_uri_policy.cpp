// Uri::parse and the company address policy on any text, taken both as an address the client
// meets and as a company's API base URL. A parsed URI prints to a text that parses back to it;
// the text and parsed forms of every verdict agree, and survive printing and parsing again; a
// base URL the policy takes keeps every rule and allows its own API address.
#include "core/format_exception.h"
#include "core/uri/uri.h"
#include "features/company/models/company_connection_policy.h"
#include "fuzz_check.h"

#include <optional>

using corvane::CompanyConnectionPolicy;
using corvane::FormatException;
using corvane::Uri;
using corvane::fuzz::mustSucceed;
using corvane::fuzz::require;

namespace {

const CompanyConnectionPolicy& companyPolicy()
{
    static const CompanyConnectionPolicy policy("https://erp.acme.test/api/v1/");
    return policy;
}

std::optional<Uri> parsed(std::string_view text)
{
    try {
        return Uri::parse(text);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

void checkVerdicts(const CompanyConnectionPolicy& policy, std::string_view text)
{
    const auto uri = parsed(text);
    const bool navigation = policy.allowsNavigation(text);
    const bool api = policy.allowsApi(text);
    const bool handoff = policy.allowsHandoff(text);
    require(!(navigation || api || handoff) || uri);
    require(!api || navigation);
    require(!handoff || navigation);
    if (!uri)
        return;
    require(policy.allowsNavigation(*uri) == navigation && policy.allowsApi(*uri) == api
            && policy.allowsHandoff(*uri) == handoff);
    if (navigation)
        require(uri->scheme() == "https" && uri->host() == policy.baseUri().host() && !uri->hasPort()
                && !uri->hasUserInfo());

    const auto printed = uri->toString();
    const auto again = mustSucceed([&] { return Uri::parse(printed); });
    require(again == *uri && again.toString() == printed);
    require(policy.allowsNavigation(printed) == navigation && policy.allowsApi(printed) == api
            && policy.allowsHandoff(printed) == handoff);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto text = corvane::fuzz::inputText(data, size);
    checkVerdicts(companyPolicy(), text);

    std::optional<CompanyConnectionPolicy> own;
    try {
        own.emplace(text);
    } catch (const FormatException&) {
        return 0;
    }
    const Uri& base = own->baseUri();
    require(base.scheme() == "https" && base.path() == "/api/v1/" && !base.hasUserInfo() && !base.hasPort()
            && !base.hasQuery() && !base.hasFragment() && !base.hasIpLiteralHost() && base.host().size() >= 3);
    require(own->allowsApi(base) && !own->allowsHandoff(base));
    require(mustSucceed([&] { return CompanyConnectionPolicy(base.toString()); }).baseUri() == base);
    return 0;
}
