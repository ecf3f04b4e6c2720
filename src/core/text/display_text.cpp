#include "core/text/display_text.h"

#include <QTextBoundaryFinder>

#include <optional>

namespace corvane {
namespace {

const QString ellipsis = QStringLiteral("…");

// When `text` has more than `limit` characters, where its first `keep` (at most `limit`) end.
// Whether a character ends at a position depends only on the text before it and on the code
// point that follows, so a piece of the text's start answers as the whole text would before its
// own end; the piece grows until it does, and a long text is never read whole.
std::optional<qsizetype> cutPosition(QStringView text, qsizetype keep, qsizetype limit)
{
    // No character is shorter than one code unit.
    if (text.size() <= limit)
        return std::nullopt;
    for (qsizetype length = 4 * limit;; length *= 2) {
        const bool whole = length >= text.size();
        if (!whole && text.at(length - 1).isHighSurrogate())
            ++length;
        const QStringView piece = whole ? text : text.first(length);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, piece);
        qsizetype kept = 0;
        qsizetype end = 0;
        for (qsizetype n = 1; n <= limit && end >= 0; ++n) {
            end = finder.toNextBoundary();
            if (n == keep)
                kept = end;
        }
        // Another character follows the first `limit`, and the piece is sure where they end.
        if (end >= 0 && end < piece.size())
            return kept;
        if (whole)
            return std::nullopt;
    }
}

QString cut(const QString& text, qsizetype keep, qsizetype limit)
{
    const std::optional<qsizetype> end = cutPosition(text, keep, limit);
    return end ? text.first(*end) + ellipsis : text;
}

} // namespace

QString displayText(const QString& text)
{
    return cut(text, displayTextLength, displayTextLength);
}

QString displayText(std::string_view utf8)
{
    return displayText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString tooltipText(const QString& text)
{
    // The ellipsis takes the place of the last character kept.
    return cut(text, tooltipTextLength - 1, tooltipTextLength);
}

} // namespace corvane
