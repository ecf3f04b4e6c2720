// The company server's answers on any document: the bootstrap, the login result and its user,
// and the message of an error body. A record that is read keeps its rules (texts trimmed and not
// blank, a configured server names its company, tokens fit a header); a refusal is a
// FormatException with one of the documented messages; the lenient readers never fail. Every
// input is read as it is and deepened around the nesting bound.
#include "core/format_exception.h"
#include "core/json/lenient_readers.h"
#include "core/text/trim.h"
#include "features/auth/models/auth_models.h"
#include "features/company/models/company_bootstrap.h"
#include "fuzz_check.h"

#include <algorithm>
#include <array>
#include <string>

using corvane::fuzz::require;

namespace {

bool isTrimmedText(const std::string& text)
{
    return !text.empty() && corvane::trim(text) == text;
}

void checkBootstrap(const nlohmann::json& document)
{
    static constexpr std::array<std::string_view, 7> messages = {
        "Invalid API version.",  "Invalid configured state.", "Invalid company payload.",
        "Invalid company id.",   "Invalid company name.",     "Invalid company currency.",
        "Configured server must provide company identity.",
    };
    try {
        const auto bootstrap = corvane::CompanyBootstrap::fromJson(document);
        require(isTrimmedText(bootstrap.apiVersion()));
        require(!bootstrap.configured() || bootstrap.company());
        if (const auto& company = bootstrap.company())
            require(isTrimmedText(company->name()) && isTrimmedText(company->currency())
                    && (!company->logo() || isTrimmedText(*company->logo())));
    } catch (const corvane::FormatException& refusal) {
        require(std::ranges::find(messages, refusal.message()) != messages.end());
    }
}

void checkLogin(const nlohmann::json& document)
{
    const auto usable = [](const std::string& token) {
        return !corvane::trim(token).empty() && token.find_first_of("\r\n") == std::string::npos;
    };
    try {
        const auto login = corvane::LoginResult::fromJson(document);
        require(usable(login.accessToken()) && usable(login.refreshToken()));
        require(login.user() == corvane::AuthUser::fromJson(corvane::member(document, "user")));
    } catch (const corvane::FormatException& refusal) {
        require(refusal.message() == "Invalid authentication response.");
    }

    const auto user = corvane::AuthUser::fromJson(document);
    for (const auto* list : {&user.roles(), &user.departments(), &user.permissions()})
        require(std::ranges::none_of(*list, &std::string::empty));
}

void checkServerMessage(const nlohmann::json& document)
{
    if (const auto message = corvane::extractServerMessage(document))
        require(!corvane::trim(*message).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    corvane::fuzz::forEachDocument(data, size, [](const nlohmann::json& document) {
        checkBootstrap(document);
        checkLogin(document);
        checkServerMessage(document);
    });
    return 0;
}
