#pragma once

// What the harnesses share: the input as text or as the JSON document a client decodes from a
// received body, and the check of an invariant, which ends the run and keeps the input.
#include "core/json/json_document.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace corvane::fuzz {

[[nodiscard]] inline std::string_view inputText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

[[nodiscard]] inline std::optional<nlohmann::json> inputDocument(const std::uint8_t* data, std::size_t size)
{
    return parseJsonDocument(inputText(data, size));
}

inline void require(bool holds)
{
    if (!holds)
        std::abort();
}

// The result of a step that must succeed; any exception is a fault.
template <typename Step>
auto mustSucceed(Step step) noexcept
{
    return step();
}

} // namespace corvane::fuzz
