#include "core/json/json_document.h"

#include <gtest/gtest.h>

#include <string>

using corvane::parseJsonDocument;

namespace {

std::string withNul(const char* before, const char* after)
{
    return std::string(before) + '\0' + after;
}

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
