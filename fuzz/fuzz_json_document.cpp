// The decoding of received documents on any bytes: parseJsonDocument and the update check's
// object reading on top of it. A text is read exactly when it is one whole JSON document, without
// a NUL byte or a byte order mark, nested no deeper than maxJsonDepth, and then as the same value
// as the parser reads on its own; refusals are the documented exception with one of the two given
// messages. Every input is tried as it is and deepened around the bound.
#include "core/format_exception.h"
#include "features/update/models/update_document.h"
#include "fuzz_check.h"

#include <string>

using corvane::fuzz::require;

namespace {

void checkDecoding(std::string_view text)
{
    constexpr std::string_view invalidJson = "invalid";
    constexpr std::string_view notAnObject = "not an object";
    const auto document = corvane::parseJsonDocument(text);

    // The parser builds and frees a value without recursion, so its own reading takes any depth.
    const auto reference = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    const bool oneDocument = text.find('\0') == std::string_view::npos && !text.starts_with("\xEF\xBB\xBF")
        && !reference.is_discarded();
    require(document.has_value() == (oneDocument && corvane::fuzz::nestingDepth(reference) <= corvane::maxJsonDepth));
    if (document)
        require(*document == reference);

    try {
        const auto object = corvane::parseUpdateDocument(text, invalidJson, notAnObject);
        require(document && document->is_object() && object.size() == document->size());
    } catch (const corvane::FormatException& refusal) {
        require(refusal.message() == (document ? notAnObject : invalidJson));
        require(!document || !document->is_object());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkDecoding(corvane::fuzz::inputText(data, size));
    if (const auto deepened = corvane::fuzz::deepenedInput(data, size))
        checkDecoding(deepened->text);
    return 0;
}
