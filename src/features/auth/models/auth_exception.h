#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace corvane {

// A sign-in failure: `message` is shown to the user as it stands; `statusCode` is the HTTP
// status the failure stands for, where there is one.
class AuthException : public std::runtime_error {
public:
    explicit AuthException(const std::string& message, std::optional<int> statusCode = std::nullopt)
        : std::runtime_error(message), statusCode_(statusCode)
    {
    }

    [[nodiscard]] std::string message() const { return what(); }
    [[nodiscard]] std::optional<int> statusCode() const { return statusCode_; }

private:
    std::optional<int> statusCode_;
};

} // namespace corvane
