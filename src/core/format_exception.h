#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

// Raised by every reader of received or entered data; `message` is shown to the user as it stands.
class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] std::string message() const { return what(); }
};

} // namespace corvane
