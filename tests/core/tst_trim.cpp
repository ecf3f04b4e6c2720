#include "core/text/trim.h"

#include <gtest/gtest.h>

#include <string>

using corvane::trim;

static_assert(trim("  a b\t") == "a b");

TEST(Trim, StripsEveryUnicodeWhiteSpaceAroundText)
{
    const char* spaces[] = {
        " ", "\t", "\n", "\v", "\f", "\r",
        "\u0085", "\u00A0", "\u1680", "\u2000", "\u2005", "\u200A",
        "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF",
    };
    for (const auto* space : spaces) {
        const std::string padded = std::string(space) + space + "Acme \u00A0Ltd" + space;
        EXPECT_EQ(trim(padded), "Acme \u00A0Ltd") << testing::PrintToString(space);
        EXPECT_EQ(trim(std::string(space) + space), "") << testing::PrintToString(space);
    }
}

TEST(Trim, KeepsCharactersThatAreNoWhiteSpace)
{
    const char* texts[] = {
        "\u200B" "a",      // zero width space is a format character
        "a" "\u180E",      // Mongolian vowel separator left White_Space long ago
        "\u00C2" "a",      // shares its first byte with U+00A0
        "a\xE2\x80",       // a white space sequence cut short
        "\x1C" "a\x1F",    // ASCII separators
    };
    for (const auto* text : texts)
        EXPECT_EQ(trim(text), text) << testing::PrintToString(text);
}
