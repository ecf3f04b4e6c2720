#include "support/hostile_answers.h"

#include <zlib.h>

#include <utility>

namespace corvane::test::HostileAnswers {
namespace {

// The gzip member header: deflate, no name, no time, no flags.
const QByteArray gzipHeader("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);

// Raw deflate blocks of `bytes`, flushed to end on a byte boundary but not as the last block, so
// that more blocks may follow. Each starts with literals: it needs nothing that came before.
QByteArray deflateBlocks(const QByteArray& bytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray blocks(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(blocks.data());
    stream.avail_out = uInt(blocks.size());
    deflate(&stream, Z_SYNC_FLUSH);
    blocks.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return blocks;
}

// 16 MiB of zeros in some 16 KiB, repeatable without end.
const QByteArray& zeroDeflateBlocks()
{
    static const QByteArray blocks = deflateBlocks(QByteArray(16 * 1024 * 1024, '\0'));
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
    FakeResponse answer;
    answer.status = status;
    answer.header("Content-Type", std::move(contentType)).header("Content-Encoding", "gzip");
    answer.stream = FakeResponse::Stream{zeroDeflateBlocks(), std::nullopt, std::chrono::milliseconds(0), gzipHeader};
    return answer;
}

QByteArray gzipInflating(const QByteArray& text, int zeroBlocks)
{
    QByteArray stream = gzipHeader + deflateBlocks(text);
    for (int block = 0; block < zeroBlocks; ++block)
        stream += zeroDeflateBlocks();
    return stream;
}

} // namespace corvane::test::HostileAnswers
