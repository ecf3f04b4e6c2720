#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

// The base of the errors whose text is shown to the user as it stands. Each layer and feature
// throws its own kind, so that a catch names exactly the failures it handles.
class MessageException : public std::runtime_error {
public:
    explicit MessageException(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] std::string message() const { return what(); }
};

} // namespace corvane
