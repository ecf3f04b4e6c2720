#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace corvane {

// The text form of a JSON value, wherever a value of any JSON type is read as text:
// a string unchanged; an integer in plain decimal; any other number in its shortest
// round-trip decimal form, an integral one keeping its point and zero ("2.0"), with an
// exponent below 1e-6 and from 1e21 on ("1e+21", "1.5e-7"); true and false; null (or
// nothing) as the empty text; objects and arrays as compact JSON, cut off below 64 levels.
[[nodiscard]] std::string textForm(const nlohmann::json& value);

// The text form of a floating-point number as above; "NaN", "Infinity", "-Infinity" for
// values that JSON cannot carry.
[[nodiscard]] std::string textForm(double value);

} // namespace corvane
