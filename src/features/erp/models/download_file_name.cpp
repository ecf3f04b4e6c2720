/*
 * Turns an untrusted suggestion into one plain file name by working on code points instead of
 * bytes. The text is decoded, reduced to its last component, filtered, trimmed, checked against
 * device names and finally cut to the byte limit and encoded again. The order matters: each step
 * relies on what the ones before it removed, and the length is measured once nothing more is
 * added.
 */
#include "features/erp/models/download_file_name.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvane {
namespace {

// Above 0x10FFFF, so no decoded character can equal it.
constexpr char32_t invalid = 0xFFFFFFFF;
// An extension longer than this is no extension but part of the name.
constexpr std::size_t extensionMaxBytes = 32;

// The code points of `text`; an invalid sequence yields `invalid` for its first byte.
std::vector<char32_t> decode(std::string_view text)
{
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t point = 0;
        // The lead byte gives the length and the top bits. Stray continuation bytes, 0xC0, 0xC1
        // and those above 0xF4 match no branch and keep length 0, which counts as invalid.
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        }
        // The bounds are tested before the following bytes are read, so a sequence cut off by the
        // end of the text is invalid.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each further byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past Unicode.
        if (valid && ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF))
                      || (point >= 0xD800 && point <= 0xDFFF)))
            valid = false;
        points.push_back(valid ? point : invalid);
        // Just one byte is skipped after an error, so a good character behind it survives: E2 41
        // yields invalid and then "A".
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return points;
}

void appendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Must agree with the branches of appendUtf8, because the cut to the byte limit counts with this
// and writes with that.
std::size_t utf8Length(char32_t point)
{
    return point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
}

bool isControl(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

// Marks that change the order in which text is shown: an override can make "exe.pdf" look like
// "fdp.exe".
bool isBidiFormatting(char32_t point)
{
    return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E)
        || (point >= 0x2066 && point <= 0x2069);
}

bool isWindowsForbidden(char32_t point)
{
    return point == '<' || point == '>' || point == ':' || point == '"' || point == '|' || point == '?'
        || point == '*';
}

bool isSeparator(char32_t point)
{
    return point == '/' || point == '\\';
}

bool isTrimmed(char32_t point)
{
    return point == ' ' || point == '.';
}

char32_t upper(char32_t point)
{
    // ASCII letters are enough, as the device names compared with have no others.
    return point >= 'a' && point <= 'z' ? point - ('a' - 'A') : point;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9, whatever follows after a dot.
bool isWindowsDeviceName(const std::vector<char32_t>& name)
{
    const auto stemEnd = std::find(name.begin(), name.end(), U'.');
    std::u32string stem;
    for (auto it = name.begin(); it != stemEnd; ++it)
        stem += upper(*it);
    // Spaces before the dot do not count: "con .txt" is still CON.
    while (!stem.empty() && stem.back() == U' ')
        stem.pop_back();
    static const std::array<std::u32string_view, 4> plain{U"CON", U"PRN", U"AUX", U"NUL"};
    if (std::find(plain.begin(), plain.end(), stem) != plain.end())
        return true;
    // Exactly four characters, so "COM1.txt" matches while "COM10" and "COM0" do not.
    return stem.size() == 4 && (stem.starts_with(U"COM") || stem.starts_with(U"LPT")) && stem[3] >= U'1'
        && stem[3] <= U'9';
}

std::string encode(const std::vector<char32_t>& points, std::size_t from, std::size_t to)
{
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        appendUtf8(out, points[i]);
    return out;
}

std::size_t byteLength(const std::vector<char32_t>& points, std::size_t from, std::size_t to)
{
    std::size_t bytes = 0;
    for (std::size_t i = from; i < to; ++i)
        bytes += utf8Length(points[i]);
    return bytes;
}

} // namespace

// For example "in/report?.pdf/" loses the last slash, keeps "report?.pdf" and becomes
// "report_.pdf".
std::string safeDownloadFileName(std::string_view suggested)
{
    const std::vector<char32_t> decoded = decode(suggested);
    // The last component that holds anything.
    auto end = decoded.end();
    // Trailing separators go first, otherwise the last component would be empty. A text of nothing
    // but separators ends as the fallback name.
    while (end != decoded.begin() && isSeparator(*(end - 1)))
        --end;
    // The base of the reverse iterator is the place just after the separator found, or the start
    // of the text when there is none.
    const auto begin = std::find_if(std::make_reverse_iterator(end), decoded.rend(), isSeparator).base();

    // Filtered before trimming, because a dropped character can expose a dot: a direction mark
    // before ".profile" would otherwise shield it.
    std::vector<char32_t> name;
    for (auto it = begin; it != end; ++it) {
        const char32_t point = *it;
        if (point == invalid || isWindowsForbidden(point))
            name.push_back(U'_');
        else if (!isControl(point) && !isBidiFormatting(point))
            name.push_back(point);
    }
    // Leading dots and spaces hide a file or make "." and ".."; trailing ones Windows drops.
    const auto first = std::find_if_not(name.begin(), name.end(), isTrimmed);
    name.erase(name.begin(), first);
    while (!name.empty() && isTrimmed(name.back()))
        name.pop_back();
    if (name.empty())
        return std::string(downloadFallbackName);
    // Done before the length is measured, so the added "_" counts towards the limit.
    if (isWindowsDeviceName(name))
        name.insert(name.begin(), U'_');

    std::size_t stemEnd = name.size();
    if (const auto dot = std::find(name.rbegin(), name.rend(), U'.'); dot != name.rend()) {
        // Turns the reverse position into an index: for "a.pdf" it is 1. Leading dots are gone by
        // now, so the stem has at least one character.
        const auto at = static_cast<std::size_t>(name.rend() - dot) - 1;
        if (byteLength(name, at, name.size()) <= extensionMaxBytes)
            stemEnd = at;
    }
    const std::size_t extensionBytes = byteLength(name, stemEnd, name.size());
    std::size_t stemBytes = 0;
    std::size_t kept = 0;
    // The extension's bytes are reserved first. A stem of 300 "a" with ".pdf" keeps 251, for 255
    // in all; of two-byte characters 125 fit, for 254, since one is never split.
    while (kept < stemEnd && stemBytes + utf8Length(name[kept]) + extensionBytes <= downloadFileNameMaxBytes)
        stemBytes += utf8Length(name[kept++]);
    // The trimming below also touches names that were not cut: "report .pdf" becomes "report.pdf".
    std::string result = encode(name, 0, kept);
    // A name cut right before its extension must not end in a space or dot either.
    while (!result.empty() && (result.back() == ' ' || result.back() == '.'))
        result.pop_back();
    if (result.empty())
        result = std::string(downloadFallbackName);
    return result + encode(name, stemEnd, name.size());
}

} // namespace corvane
