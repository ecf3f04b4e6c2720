#include "core/format_exception.h"
#include "features/update/models/update_document.h"

#include <gtest/gtest.h>

#include <string>

using corvane::FormatException;
using corvane::parseUpdateDocument;

namespace {

constexpr const char* invalidJson = "Signed update manifest envelope contains invalid JSON.";
constexpr const char* notAnObject = "Signed update manifest envelope root must be an object.";

// Far deeper than any stack would take if the reading recursed per level.
std::string nested(const std::string& inside)
{
    constexpr std::size_t depth = 1'000'000;
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

struct RefusedCase {
    std::string text;
    const char* message;
};

} // namespace

TEST(UpdateDocument, ReadsAnObjectWhateverItHolds)
{
    const auto object = parseUpdateDocument(R"({"key_id": "k", "payload_b64": )" + nested("1") + "}", invalidJson,
                                            notAnObject);
    EXPECT_EQ(object.size(), 2u);
    EXPECT_EQ(object["key_id"], "k");
}

TEST(UpdateDocument, RefusesWithTheMessageOfEachFault)
{
    const RefusedCase cases[] = {
        {"", invalidJson},
        {std::string("{}\0{}", 5), invalidJson},
        {"\xEF\xBB\xBF{}", invalidJson},
        {nested(""), notAnObject},
        {std::string(1'000'000, '['), invalidJson},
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
