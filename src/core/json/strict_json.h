#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace corvane {

// True when object is a JSON object whose keys are exactly the given ones.
[[nodiscard]] bool hasExactKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys);

// True when value is a JSON integer (written without fraction or exponent) that fits a signed
// 64-bit integer. 1.0, "1", true and null are not integers.
[[nodiscard]] bool isInt64(const nlohmann::json& value);

} // namespace corvane
