// The decoding of received documents on any bytes: parseJsonDocument and the update check's
// object reading on top of it. A NUL byte or a byte order mark refuses the text, refusals are the
// documented exception with one of the two given messages, and deep nesting is refused or read
// without running out of stack.
#include "core/format_exception.h"
#include "features/update/models/update_document.h"
#include "fuzz_check.h"

#include <string>

using corvane::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::string_view invalidJson = "invalid";
    constexpr std::string_view notAnObject = "not an object";
    const auto text = corvane::fuzz::inputText(data, size);
    const auto document = corvane::parseJsonDocument(text);
    if (text.find('\0') != std::string_view::npos || text.starts_with("\xEF\xBB\xBF"))
        require(!document);

    try {
        const auto object = corvane::parseUpdateDocument(text, invalidJson, notAnObject);
        require(document && document->is_object() && object.size() == document->size());
    } catch (const corvane::FormatException& refusal) {
        require(refusal.message() == (document ? notAnObject : invalidJson));
        require(!document || !document->is_object());
    }
    return 0;
}
