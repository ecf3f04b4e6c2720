/*
 * Checks that displayText cuts a text to 300 characters plus an ellipsis, and tooltipText to 2,000
 * with the ellipsis counted in. A table of named rows feeds QStrings to displayText, and separate
 * tests cover its UTF-8 input and the tooltip limit. The sample characters take up several code
 * units each, so a cut that counted code units, or split a character, would fail.
 */
#include "core/text/display_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace corvane;

namespace {

const QString ellipsis = QStringLiteral("…");

struct Case {
    const char* name;
    QString text;
    QString shown;
};

// GoogleTest finds this by the argument's namespace and shows the row's name in failures instead
// of the struct's bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class DisplayTextCut : public testing::TestWithParam<Case> {};

TEST_P(DisplayTextCut, KeepsThreeHundredCharactersAsTheUserSeesThem)
{
    EXPECT_EQ(displayText(GetParam().text).toStdString(), GetParam().shown.toStdString());
}

const QString x = QStringLiteral("x");
// Has to stand before toned, which is built from it: these constants are initialised in the order
// they are declared.
const QString b = QStringLiteral("b");
const QString emoji = QStringLiteral("\U0001F600");
const QString accented = QStringLiteral("e\u0301");
// Three emoji of two code units each and two joiners make 8 code units that count as one
// character.
const QString family = QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467");
// Two regional indicators form one flag, so a cut may fall only after an even number of them.
const QString flag = QStringLiteral("\U0001F1E6\U0001F1EB");
// One character longer than the first piece of text the cut reads: "a" under 5,000 accents.
const QString heavy = QStringLiteral("a") + QStringLiteral("\u0301").repeated(5000);
// The 300th character, an accented "a" with a skin tone, ends past the first piece read, whose
// last code unit would be the first half of the skin tone's surrogate pair.
const QString toned = b.repeated(299) + QStringLiteral("a") + QStringLiteral("\u0301").repeated(899) +
                      QStringLiteral("\U0001F3FB");

INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayTextCut,
    testing::Values(Case{"empty", QString(), QString()},
                    Case{"300 letters stay whole", x.repeated(300), x.repeated(300)},
                    Case{"301 letters", x.repeated(301), x.repeated(300) + ellipsis},
                    Case{"200,000 letters", x.repeated(200'000), x.repeated(300) + ellipsis},
                    Case{"300 emoji stay whole", emoji.repeated(300), emoji.repeated(300)},
                    Case{"301 emoji, two code units each", emoji.repeated(301), emoji.repeated(300) + ellipsis},
                    Case{"an emoji as the 300th character", x.repeated(299) + emoji + b,
                         x.repeated(299) + emoji + ellipsis},
                    Case{"letters with their accents", accented.repeated(301), accented.repeated(300) + ellipsis},
                    Case{"joined emoji", family.repeated(400), family.repeated(300) + ellipsis},
                    Case{"flags", flag.repeated(301), flag.repeated(300) + ellipsis},
                    Case{"a character longer than the first piece read", heavy + b.repeated(400),
                         heavy + b.repeated(299) + ellipsis},
                    Case{"a surrogate pair at the end of the first piece read", toned + b.repeated(400),
                         toned + ellipsis}),
    [](const testing::TestParamInfo<Case>& row) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "200,000
        // letters" becomes "200_000_letters". The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name;
        for (const char* c = row.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(DisplayText, ReadsTheModelsUtf8)
{
    const std::string longName(200'000, 'A');
    EXPECT_EQ(displayText(std::string_view(longName)), QStringLiteral("A").repeated(300) + ellipsis);
    // 1,000 letters of two bytes each: a cut at 300 bytes would keep only 150 of them.
    std::string accentedName;
    for (int n = 0; n < 1000; ++n)
        accentedName += "\xC3\xA9"; // é in UTF-8
    EXPECT_EQ(displayText(std::string_view(accentedName)), QStringLiteral("\u00E9").repeated(300) + ellipsis);
    EXPECT_EQ(displayText(std::string_view("Acme Trading")), QStringLiteral("Acme Trading"));
}

TEST(TooltipText, CarriesAtMostTwoThousandCharactersEllipsisIncluded)
{
    EXPECT_EQ(tooltipText(x.repeated(2000)), x.repeated(2000));
    // 1,999 letters and the ellipsis make 2,000. displayText differs: its ellipsis comes on top of
    // the 300.
    EXPECT_EQ(tooltipText(x.repeated(2001)), x.repeated(1999) + ellipsis);
    EXPECT_EQ(tooltipText(x.repeated(1'000'000)), x.repeated(1999) + ellipsis);
    EXPECT_EQ(tooltipText(emoji.repeated(2001)), emoji.repeated(1999) + ellipsis);
    EXPECT_EQ(tooltipText(QStringLiteral("Sales")), QStringLiteral("Sales"));
}

} // namespace
