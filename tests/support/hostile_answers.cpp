#include "support/hostile_answers.h"

#include <zlib.h>

#include <utility>

namespace corvane::test::HostileAnswers {
namespace {

// Deflate blocks of zeros that may follow each other without end: after the first literal every
// match reaches back into zeros, whatever came before, and the flush ends them on a byte.
QByteArray zeroDeflateBlocks()
{
    const QByteArray zeros(16 * 1024 * 1024, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray blocks(int(deflateBound(&stream, zeros.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    stream.avail_in = uInt(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(blocks.data());
    stream.avail_out = uInt(blocks.size());
    deflate(&stream, Z_SYNC_FLUSH);
    blocks.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return blocks;
}

} // namespace

FakeResponse endlessBody(int status, Framing framing)
{
    FakeResponse answer = FakeResponse::json(status, {});
    std::optional<qint64> length;
    if (framing == Framing::declaredLength)
        length = qint64(1) << 40;
    answer.stream = FakeResponse::Stream{QByteArray(64 * 1024, ' '), length};
    return answer;
}

FakeResponse endlessHeaders(int status)
{
    FakeResponse answer = FakeResponse::json(status, {});
    answer.endlessHeaders = true;
    return answer;
}

FakeResponse endlessInflation(int status, QByteArray contentType)
{
    static const QByteArray blocks = zeroDeflateBlocks();
    FakeResponse answer;
    answer.status = status;
    answer.header("Content-Type", std::move(contentType)).header("Content-Encoding", "gzip");
    // The gzip member header: deflate, no name, no time, no flags.
    const QByteArray gzipHeader("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    answer.stream = FakeResponse::Stream{blocks, std::nullopt, std::chrono::milliseconds(0), gzipHeader};
    return answer;
}

} // namespace corvane::test::HostileAnswers
