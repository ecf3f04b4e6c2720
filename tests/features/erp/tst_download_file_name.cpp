// The name a download is offered under, from what its server suggested.
#include "features/erp/models/download_file_name.h"

#include <gtest/gtest.h>

#include <string>

using namespace corvane;

namespace {

// One row of the table: the label only names the test, suggested is the server's raw bytes and
// safe is the exact name expected back.
struct NameCase {
    const char* label;
    // A std::string carries its own length, so a row can hold a NUL byte: the seven bytes of
    // "a\0b.txt" would end after "a" if read as a C string.
    std::string suggested;
    std::string safe;
};

// Joins the copies end to end, so the length is part.size() * times in bytes; a count of zero
// gives an empty string.
std::string repeated(const std::string& part, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

class SafeDownloadFileName : public testing::TestWithParam<NameCase> {};

TEST_P(SafeDownloadFileName, IsOnePlainNameThatKeepsItsExtension)
{
    const std::string safe = safeDownloadFileName(GetParam().suggested);
    EXPECT_EQ(safe, GetParam().safe);
    // The limit counts bytes, not characters, which is what the rows with multi-byte characters
    // test.
    EXPECT_LE(safe.size(), downloadFileNameMaxBytes);
    EXPECT_EQ(safe.find('/'), std::string::npos);
    // front() needs a non-empty string, so a suggestion with nothing usable must still yield a
    // name, "download".
    EXPECT_NE(safe.front(), '.');
}

// The long rows work out in bytes: 251 + 4 for ".csv" makes 255, while 125 two-byte characters + 4
// make 254, as one more would reach 256. Literals are split after some hex escapes because a
// following letter such as "b" would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Suggested, SafeDownloadFileName,
    testing::Values(
        NameCase{"plain", "invoices-2026.csv", "invoices-2026.csv"},
        NameCase{"path traversal", "../../.bashrc", "bashrc"},
        NameCase{"absolute path", "/etc/passwd", "passwd"},
        NameCase{"windows path traversal", "..\\..\\Startup\\run.bat", "run.bat"},
        NameCase{"trailing separator", "reports/q1.pdf/", "q1.pdf"},
        NameCase{"leading dots", "...profile", "profile"},
        NameCase{"dot", ".", "download"},
        NameCase{"dot dot", "..", "download"},
        NameCase{"empty", "", "download"},
        NameCase{"only separators and dots", "/./../", "download"},
        NameCase{"control characters", std::string("re\nport\t\x01.csv\x7f", 13), "report.csv"},
        NameCase{"nul inside", std::string("a\0b.txt", 7), "ab.txt"},
        NameCase{"C1 control", "a\xC2\x85" "b.txt", "ab.txt"},
        NameCase{"right-to-left override hides the extension", "invoice\xE2\x80\xAE" "fdp.exe", "invoicefdp.exe"},
        NameCase{"isolates and marks", "\xE2\x81\xA6x\xE2\x81\xA9\xE2\x80\x8F.pdf", "x.pdf"},
        NameCase{"windows-forbidden characters", "a<b>c:d\"e|f?g*.txt", "a_b_c_d_e_f_g_.txt"},
        NameCase{"invalid UTF-8", "caf\xE9.txt", "caf_.txt"},
        NameCase{"trailing dots and spaces", "report.pdf. . ", "report.pdf"},
        NameCase{"device name", "CON", "_CON"},
        NameCase{"device name with extension", "nul.txt", "_nul.txt"},
        NameCase{"device name any case", "Com1.csv", "_Com1.csv"},
        NameCase{"lpt9", "LPT9", "_LPT9"},
        NameCase{"not a device name", "CONTRACT.pdf", "CONTRACT.pdf"},
        NameCase{"com0 is no device", "COM0.txt", "COM0.txt"},
        NameCase{"300 bytes keep the extension", repeated("a", 296) + ".csv", repeated("a", 251) + ".csv"},
        NameCase{"cut on a character boundary", repeated("\xC3\xA9", 150) + ".pdf", repeated("\xC3\xA9", 125) + ".pdf"},
        NameCase{"four-byte characters", repeated("\xF0\x9F\x93\x84", 80), repeated("\xF0\x9F\x93\x84", 63)},
        NameCase{"a long tail is no extension", "a." + repeated("b", 300), "a." + repeated("b", 253)},
        NameCase{"unicode name kept", "Rechnung-\xC3\x9C" "bersicht.xlsx", "Rechnung-\xC3\x9C" "bersicht.xlsx"}),
    [](const testing::TestParamInfo<NameCase>& row) {
        // GoogleTest accepts only letters, digits and underscores here, and names must be unique:
        // "dot dot" becomes "dot_dot", so two labels must not differ in punctuation alone.
        std::string name;
        for (const char c : std::string(row.param.label))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace
