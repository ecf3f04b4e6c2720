#include "features/company/models/company_bootstrap.h"

#include "core/format_exception.h"
#include "core/json/lenient_readers.h"
#include "core/text/trim.h"

#include <utility>

namespace corvane {

namespace {

// The trimmed text under `key`, or none when it is no string or only white space.
[[nodiscard]] std::optional<std::string> nonBlankText(const nlohmann::json& object, std::string_view key)
{
    const auto& value = member(object, key);
    if (!value.is_string())
        return std::nullopt;
    const auto trimmed = trim(value.get_ref<const std::string&>());
    if (trimmed.empty())
        return std::nullopt;
    return std::string(trimmed);
}

[[nodiscard]] std::string requiredText(const nlohmann::json& object, std::string_view key, const char* message)
{
    auto text = nonBlankText(object, key);
    if (!text)
        throw FormatException(message);
    return *std::move(text);
}

} // namespace

CompanyIdentity CompanyIdentity::fromJson(const nlohmann::json& object)
{
    CompanyIdentity identity;
    const auto id = jsonInteger(member(object, "id"));
    if (!id)
        throw FormatException("Invalid company id.");
    identity.id_ = *id;
    identity.name_ = requiredText(object, "name", "Invalid company name.");
    identity.currency_ = requiredText(object, "currency", "Invalid company currency.");
    identity.logo_ = nonBlankText(object, "logo");
    return identity;
}

CompanyBootstrap CompanyBootstrap::fromJson(const nlohmann::json& object)
{
    CompanyBootstrap bootstrap;
    bootstrap.apiVersion_ = requiredText(object, "api_version", "Invalid API version.");

    const auto& configured = member(object, "configured");
    if (!configured.is_boolean())
        throw FormatException("Invalid configured state.");
    bootstrap.configured_ = configured.get<bool>();

    if (const auto& company = member(object, "company"); !company.is_null()) {
        if (!company.is_object())
            throw FormatException("Invalid company payload.");
        bootstrap.company_ = CompanyIdentity::fromJson(company);
    }
    if (bootstrap.configured_ && !bootstrap.company_)
        throw FormatException("Configured server must provide company identity.");
    return bootstrap;
}

} // namespace corvane
