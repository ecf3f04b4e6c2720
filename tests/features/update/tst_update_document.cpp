#include "core/format_exception.h"
#include "core/json/json_document.h"
#include "features/update/models/update_document.h"

#include <gtest/gtest.h>

#include <string>

using corvane::FormatException;
using corvane::parseUpdateDocument;

namespace {

constexpr const char* invalidJson = "Signed update manifest envelope contains invalid JSON.";
constexpr const char* notAnObject = "Signed update manifest envelope root must be an object.";

std::string nested(std::size_t depth, const std::string& inside)
{
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

// Far deeper than any stack would take if anything recursed per level.
constexpr std::size_t farTooDeep = 1'000'000;

struct RefusedCase {
    std::string text;
    const char* message;
};

} // namespace

TEST(UpdateDocument, ReadsAnObjectWhateverItHolds)
{
    const auto object = parseUpdateDocument(R"({"key_id": "k", "payload_b64": )"
                                                + nested(corvane::maxJsonDepth - 1, "1") + "}",
                                            invalidJson, notAnObject);
    EXPECT_EQ(object.size(), 2u);
    EXPECT_EQ(object["key_id"], "k");
}

TEST(UpdateDocument, RefusesWithTheMessageOfEachFault)
{
    const RefusedCase cases[] = {
        {"", invalidJson},
        {std::string("{}\0{}", 5), invalidJson},
        {"\xEF\xBB\xBF{}", invalidJson},
        {nested(farTooDeep, ""), invalidJson},
        {R"({"key_id": )" + nested(corvane::maxJsonDepth, "1") + "}", invalidJson},
        {nested(corvane::maxJsonDepth, ""), notAnObject},
        {std::string(farTooDeep, '['), invalidJson},
        {R"(["key_id"])", notAnObject},
        {"null", notAnObject},
    };
    for (const auto& [text, message] : cases) {
        try {
            (void)parseUpdateDocument(text, invalidJson, notAnObject);
            ADD_FAILURE() << "accepted a text of " << text.size() << " bytes";
        } catch (const FormatException& error) {
            EXPECT_EQ(error.message(), message) << "for a text of " << text.size() << " bytes";
        }
    }
}
