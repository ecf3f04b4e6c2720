#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// The signed-in user as the login answer describes it. Reading never fails: unreadable fields
// take their defaults.
class AuthUser {
public:
    [[nodiscard]] static AuthUser fromJson(const nlohmann::json& object);

    [[nodiscard]] std::int64_t id() const { return id_; }
    [[nodiscard]] const std::string& username() const { return username_; }
    [[nodiscard]] bool isActive() const { return isActive_; }
    [[nodiscard]] bool isSuperuser() const { return isSuperuser_; }
    [[nodiscard]] bool isSuperAdmin() const { return isSuperAdmin_; }
    [[nodiscard]] const std::vector<std::string>& roles() const { return roles_; }
    [[nodiscard]] const std::vector<std::string>& departments() const { return departments_; }
    [[nodiscard]] const std::vector<std::string>& permissions() const { return permissions_; }

    friend bool operator==(const AuthUser&, const AuthUser&) = default;

private:
    AuthUser() = default;

    std::int64_t id_ = 0;
    std::string username_;
    bool isActive_ = false;
    bool isSuperuser_ = false;
    bool isSuperAdmin_ = false;
    std::vector<std::string> roles_;
    std::vector<std::string> departments_;
    std::vector<std::string> permissions_;
};

// The answer to a successful login.
class LoginResult {
public:
    // Throws FormatException("Invalid authentication response.") without both tokens and a user object.
    [[nodiscard]] static LoginResult fromJson(const nlohmann::json& object);

    [[nodiscard]] const std::string& accessToken() const { return accessToken_; }
    [[nodiscard]] const std::string& refreshToken() const { return refreshToken_; }
    [[nodiscard]] const AuthUser& user() const { return user_; }

private:
    LoginResult(std::string accessToken, std::string refreshToken, AuthUser user);

    std::string accessToken_;
    std::string refreshToken_;
    AuthUser user_;
};

// An integer as given, or the integer its text form spells; 0 when it spells none.
[[nodiscard]] std::int64_t readInt(const nlohmann::json& value);

// The texts of an array of names: strings as they are, objects by their "name", "codename" or
// "code", anything else by its text form; empty texts dropped. Not an array: empty.
[[nodiscard]] std::vector<std::string> readStringList(const nlohmann::json& value);

// The message a server put in an error body under "detail", "message", "error" or
// "non_field_errors", if any.
[[nodiscard]] std::optional<std::string> extractServerMessage(const nlohmann::json& body);

} // namespace corvane
