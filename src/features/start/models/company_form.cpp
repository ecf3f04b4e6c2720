#include "features/start/models/company_form.h"

#include "core/format_exception.h"
#include "core/text/trim.h"
#include "features/company/models/company_connection_policy.h"

#include <algorithm>
#include <cctype>

namespace corvane::CompanyForm {
namespace {

std::string addressError(const std::string& address)
{
    if (address.empty())
        return std::string(addressRequired);
    try {
        CompanyConnectionPolicy policy(address);
        return {};
    } catch (const FormatException& error) {
        // A text that is no URI at all gets a hint; a URI that breaks a rule gets the rule's message.
        return error.message() == CompanyConnectionPolicy::invalidAddressMessage ? error.message()
                                                                                 : std::string(addressNotAUri);
    }
}

std::string idError(const std::string& id)
{
    if (id.empty())
        return std::string(idRequired);
    return isCompanyIdText(id) ? std::string() : std::string(idNotAUuid);
}

std::size_t codePoints(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(),
                                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string nameError(const std::string& name)
{
    if (name.empty())
        return std::string(nameRequired);
    return codePoints(name) > maxNameLength ? std::string(nameTooLong) : std::string();
}

std::string lowerCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

} // namespace

std::variant<CompanyConnection, CompanyFormErrors> check(const CompanyFormInput& input)
{
    CompanyConnection connection{
        .apiBaseUrl = std::string(trim(input.apiBaseUrl)),
        .launchMode = CompanyLaunchMode::webErp,
        .companyId = lowerCase(trim(input.companyId)),
        .companyName = std::string(trim(input.companyName)),
    };
    CompanyFormErrors errors{
        .apiBaseUrl = addressError(connection.apiBaseUrl),
        .companyId = idError(connection.companyId),
        .companyName = nameError(connection.companyName),
    };
    if (errors != CompanyFormErrors{})
        return errors;
    return connection;
}

bool isUsable(const CompanyConnection& connection)
{
    const auto checked = check({connection.apiBaseUrl, connection.companyId, connection.companyName});
    const auto* normalised = std::get_if<CompanyConnection>(&checked);
    return normalised && *normalised == connection;
}

} // namespace corvane::CompanyForm
