#pragma once

// What the harnesses share: the input as text or as the JSON document a client decodes from a
// received body, the input wrapped in nesting around the depth bound, and the check of an
// invariant, which ends the run and keeps the input.
#include "core/json/json_document.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// How deep arrays and objects nest in `value` (a scalar 0, an empty array 1), walked without
// recursion, so that it measures a document of any depth.
[[nodiscard]] inline std::size_t nestingDepth(const nlohmann::json& value)
{
    std::size_t deepest = 0;
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, above] = pending.back();
        pending.pop_back();
        if (!node->is_structured())
            continue;
        deepest = std::max(deepest, above + 1);
        for (const auto& child : *node)
            pending.emplace_back(&child, above + 1);
    }
    return deepest;
}

// One level of the nesting put around an input: what opens and closes it, and how many arrays
// and objects that is. Objects under the keys the readers look into, so that the wrapping reaches
// them.
struct Wrapping {
    std::string_view open;
    std::string_view close;
    std::size_t depth;
};

inline constexpr std::array<Wrapping, 8> wrappings{{
    {"[", "]", 1},
    {R"({"company":)", "}", 1},
    {R"({"user":)", "}", 1},
    {R"({"detail":[)", "]}", 2},
    {R"({"children":[)", "]}", 2},
    {R"({"modules":[)", "]}", 2},
    {R"({"financials":)", "}", 1},
    {R"({"payload_b64":)", "}", 1},
}};

struct DeepenedInput {
    std::string text;
    std::size_t depth; // of the wrapping alone
};

// The input after its first byte, wrapped in levels of the shape that byte picks, nesting from 8
// short of maxJsonDepth to 7 past it (or, for one value of the byte in 32, 64 times as deep): the
// nesting of the rest of the input, innermost, decides on which side of the bound the whole falls.
// No mutation of libFuzzer's own reaches such depths. None for an empty input.
[[nodiscard]] inline std::optional<DeepenedInput> deepenedInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return std::nullopt;
    const std::uint8_t choice = data[0];
    const Wrapping& wrapping = wrappings[choice % wrappings.size()];
    const std::size_t step = choice >> 3;
    const std::size_t wanted = step == 31 ? 64 * maxJsonDepth : maxJsonDepth - 8 + step % 16;
    const std::size_t levels = (wanted + wrapping.depth - 1) / wrapping.depth;
    const std::string_view inside = inputText(data + 1, size - 1);

    std::string text;
    text.reserve(levels * (wrapping.open.size() + wrapping.close.size()) + inside.size());
    for (std::size_t level = 0; level < levels; ++level)
        text += wrapping.open;
    text += inside;
    for (std::size_t level = 0; level < levels; ++level)
        text += wrapping.close;
    return DeepenedInput{std::move(text), levels * wrapping.depth};
}

// Hands `read` every document a client would decode from the input: the input itself, and the
// input deepened. Neither is ever nested past the bound.
template <typename Read>
void forEachDocument(const std::uint8_t* data, std::size_t size, Read read)
{
    const auto readChecked = [&read](std::optional<nlohmann::json> document) {
        if (!document)
            return;
        require(nestingDepth(*document) <= maxJsonDepth);
        read(std::move(*document));
    };
    readChecked(inputDocument(data, size));
    if (const auto deepened = deepenedInput(data, size))
        readChecked(parseJsonDocument(deepened->text));
}

// The result of a step that must succeed; any exception is a fault.
template <typename Step>
auto mustSucceed(Step step) noexcept
{
    return step();
}

} // namespace corvane::fuzz
