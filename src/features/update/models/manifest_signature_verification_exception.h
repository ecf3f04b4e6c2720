#pragma once

#include "core/message_exception.h"

namespace corvane {

// Raised when a manifest signature cannot be checked at all (as opposed to a signature that is
// checked and found invalid); `message` is passed on to the user unchanged.
class ManifestSignatureVerificationException : public MessageException {
public:
    using MessageException::MessageException;
};

} // namespace corvane
