#pragma once

#include "core/message_exception.h"

namespace corvane {

// Raised by every reader of received or entered data; `message` is shown to the user as it stands.
class FormatException : public MessageException {
public:
    using MessageException::MessageException;
};

} // namespace corvane
