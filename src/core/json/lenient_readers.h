#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

// The value under `key`, or null when `object` is no JSON object or lacks the key. Null and
// absent are the same to every reader of received answers.
[[nodiscard]] const nlohmann::json& member(const nlohmann::json& object, std::string_view key);

// True only for the JSON value true; the text "true" and the number 1 are not true.
[[nodiscard]] bool isJsonTrue(const nlohmann::json& value);

// The value when it is a JSON integer that fits a signed 64-bit integer; fractions and texts are none.
[[nodiscard]] std::optional<std::int64_t> jsonInteger(const nlohmann::json& value);

// A whole integer written as text: surrounding white space ignored, an optional sign, then
// decimal digits or hexadecimal digits after "0x"; none when the text is anything else or
// the value does not fit a signed 64-bit integer.
[[nodiscard]] std::optional<std::int64_t> parseWholeInteger(std::string_view text);

// A floating-point number written as text: surrounding white space ignored, an optional sign,
// digits with an optional fraction and exponent, or the words NaN and Infinity. A magnitude
// beyond the double range reads as infinity, one below it as zero.
[[nodiscard]] std::optional<double> parseFloatingPoint(std::string_view text);

} // namespace corvane
