#include "features/auth/models/auth_models.h"

#include "core/format_exception.h"
#include "core/json/json_text.h"
#include "core/json/lenient_readers.h"
#include "core/text/trim.h"

#include <utility>

namespace corvane {

namespace {

[[nodiscard]] std::string nameOf(const nlohmann::json& element)
{
    if (!element.is_object())
        return textForm(element);
    for (const auto* key : {"name", "codename", "code"})
        if (const auto& value = member(element, key); !value.is_null())
            return textForm(value);
    return textForm(element);
}

} // namespace

std::int64_t readInt(const nlohmann::json& value)
{
    if (const auto integer = jsonInteger(value))
        return *integer;
    return parseWholeInteger(textForm(value)).value_or(0);
}

std::vector<std::string> readStringList(const nlohmann::json& value)
{
    std::vector<std::string> list;
    if (!value.is_array())
        return list;
    for (const auto& element : value)
        if (auto text = nameOf(element); !text.empty())
            list.push_back(std::move(text));
    return list;
}

std::optional<std::string> extractServerMessage(const nlohmann::json& body)
{
    for (const auto* key : {"detail", "message", "error", "non_field_errors"}) {
        const auto& value = member(body, key);
        if (value.is_string()) {
            if (const auto trimmed = trim(value.get_ref<const std::string&>()); !trimmed.empty())
                return std::string(trimmed);
        } else if (value.is_array() && !value.empty()) {
            // A blank first entry would leave the user an empty sentence; the next key may say more.
            if (auto first = textForm(value.front()); !trim(first).empty())
                return first;
        }
    }
    return std::nullopt;
}

AuthUser AuthUser::fromJson(const nlohmann::json& object)
{
    AuthUser user;
    user.id_ = readInt(member(object, "id"));
    user.username_ = textForm(member(object, "username"));
    user.isActive_ = isJsonTrue(member(object, "is_active"));
    user.isSuperuser_ = isJsonTrue(member(object, "is_superuser"));
    user.isSuperAdmin_ = isJsonTrue(member(object, "is_super_admin"));
    user.roles_ = readStringList(member(object, "roles"));
    user.departments_ = readStringList(member(object, "departments"));
    user.permissions_ = readStringList(member(object, "permissions"));
    return user;
}

LoginResult::LoginResult(std::string accessToken, std::string refreshToken, AuthUser user)
    : accessToken_(std::move(accessToken)), refreshToken_(std::move(refreshToken)), user_(std::move(user))
{
}

LoginResult LoginResult::fromJson(const nlohmann::json& object)
{
    auto accessToken = textForm(member(object, "access"));
    auto refreshToken = textForm(member(object, "refresh"));
    const auto& user = member(object, "user");
    // A token of white space only would be dropped when installed, leaving a sign-in without a session;
    // one with a line break cannot go into a header, so the first request would fail instead.
    const auto unusable = [](const std::string& token) {
        return trim(token).empty() || token.find_first_of("\r\n") != std::string::npos;
    };
    if (unusable(accessToken) || unusable(refreshToken) || !user.is_object())
        throw FormatException("Invalid authentication response.");
    return LoginResult(std::move(accessToken), std::move(refreshToken), AuthUser::fromJson(user));
}

} // namespace corvane
