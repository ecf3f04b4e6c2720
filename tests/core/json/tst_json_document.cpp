#include "core/json/json_document.h"

#include <gtest/gtest.h>

#include <string>

using corvane::maxJsonDepth;
using corvane::parseJsonDocument;

namespace {

std::string withNul(const char* before, const char* after)
{
    return std::string(before) + '\0' + after;
}

// `depth` levels, each opened by `open` and closed by `close`, around `inside`.
std::string nested(std::size_t depth, const std::string& open, const std::string& close, const std::string& inside = "")
{
    std::string text;
    for (std::size_t level = 0; level < depth; ++level)
        text += open;
    text += inside;
    for (std::size_t level = 0; level < depth; ++level)
        text += close;
    return text;
}

struct DepthCase {
    const char* name;
    std::string text;
    bool accepted;
};

} // namespace

TEST(JsonDocument, ReadsAWholeDocument)
{
    const auto document = parseJsonDocument(R"( {"channel": "stable", "n": [1, 2]} )");
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["channel"], "stable");
    EXPECT_EQ((*document)["n"].size(), 2u);
}

// The parser takes a NUL byte for the end of the text; what follows must not be ignored. It would
// also skip a byte order mark in front of the document.
TEST(JsonDocument, RefusesWhatIsNotOneWholeDocument)
{
    const std::string texts[] = {
        withNul(R"({"channel": "stable"})", R"({"channel": "beta"})"),
        withNul(R"({"channel": "stable"})", ""),
        withNul("", R"({"channel": "stable"})"),
        R"({"channel": "stable"} {"channel": "beta"})",
        R"({"channel": )",
        "",
        "\xEF\xBB\xBF{\"channel\": \"stable\"}",
    };
    for (const std::string& text : texts)
        EXPECT_FALSE(parseJsonDocument(text)) << "accepted a text of " << text.size() << " bytes";
}

// The depth is that of the deepest point: arrays and objects alike, brackets inside texts (escaped
// quotes included) not counted, siblings not added up.
TEST(JsonDocument, RefusesNestingPastTheBound)
{
    const DepthCase cases[] = {
        {"arrays at the bound", nested(maxJsonDepth, "[", "]"), true},
        {"arrays one past", nested(maxJsonDepth + 1, "[", "]"), false},
        {"objects at the bound", nested(maxJsonDepth, R"({"a": )", "}", "1"), true},
        {"objects one past", nested(maxJsonDepth + 1, R"({"a": )", "}", "1"), false},
        {"both at the bound", nested(maxJsonDepth / 2, R"({"a": [)", "]}", "1"), true},
        {"both, one past", nested(maxJsonDepth / 2, R"({"a": [)", "]}", "[]"), false},
        {"far past", nested(200000, "[", "]"), false},
        {"siblings at the bound",
         "[" + nested(maxJsonDepth - 1, "[", "]") + ", " + nested(maxJsonDepth - 1, "[", "]") + "]", true},
        {"brackets inside a text", R"(["{[)" + std::string(2 * maxJsonDepth, '[') + R"("])", true},
        {"escaped quote inside a text", R"(["\")" + std::string(2 * maxJsonDepth, '[') + R"("])", true},
        {"text ending in an escaped backslash", R"(["\\", )" + nested(maxJsonDepth, "[", "]") + "]", false},
        {"closing brackets inside a text", R"(["]]]]", )" + nested(maxJsonDepth, "[", "]") + "]", false},
        {"key holding brackets", R"({"[[[[": )" + nested(maxJsonDepth - 1, "[", "]") + "}", true},
    };
    for (const auto& [name, text, accepted] : cases)
        EXPECT_EQ(parseJsonDocument(text).has_value(), accepted) << name;
}
