// The text form of JSON values and the lenient number readers on any input. The text form of a
// decoded value reads back to the same value: a structure as JSON (unless cut off), an integer
// and a number with a fraction through the lenient readers; any number those readers take prints
// to a text they read back to it. Every input is read as it is and deepened around the nesting
// bound, far below which printing cuts a structure off.
#include "core/json/json_text.h"
#include "core/json/lenient_readers.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstring>
#include <string>

using corvane::parseFloatingPoint;
using corvane::parseWholeInteger;
using corvane::textForm;
using corvane::fuzz::require;

namespace {

bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

void checkTextForm(const nlohmann::json& value)
{
    const auto text = textForm(value);
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        require(text == value.get_ref<const std::string&>());
        break;
    case nlohmann::json::value_t::number_integer:
        require(parseWholeInteger(text) == value.get<std::int64_t>());
        break;
    case nlohmann::json::value_t::number_unsigned:
        require(text == std::to_string(value.get<std::uint64_t>()));
        break;
    case nlohmann::json::value_t::number_float: {
        const auto number = parseFloatingPoint(text);
        require(number && sameDouble(*number, value.get<double>()));
        const auto reread = corvane::parseJsonDocument(text);
        require(reread && reread->is_number_float() && sameDouble(reread->get<double>(), value.get<double>()));
        break;
    }
    case nlohmann::json::value_t::object:
    case nlohmann::json::value_t::array:
        // Below the printing depth the text is compact JSON of the same value.
        if (text.find("[...]") == std::string::npos && text.find("{...}") == std::string::npos) {
            const auto reread = corvane::parseJsonDocument(text);
            require(reread && reread->dump() == text && *reread == value);
        }
        break;
    default:
        break;
    }
}

void checkLenientReaders(std::string_view text)
{
    if (const auto integer = parseWholeInteger(text))
        require(parseWholeInteger(std::to_string(*integer)) == *integer);
    if (const auto number = parseFloatingPoint(text)) {
        const auto reread = parseFloatingPoint(textForm(*number));
        require(reread && sameDouble(*reread, *number));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    corvane::fuzz::forEachDocument(data, size, [](const nlohmann::json& document) { checkTextForm(document); });
    checkLenientReaders(corvane::fuzz::inputText(data, size));
    return 0;
}
