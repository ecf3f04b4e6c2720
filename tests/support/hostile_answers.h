#pragma once

#include "support/fake_company_server.h"

#include <QByteArray>

namespace corvane::test {

// Answers of a server out to exhaust its client: each goes on as long as the client reads it.
namespace HostileAnswers {

enum class Framing { chunked, declaredLength };

// What a client may hold beyond its own limit before it stops reading: what was on the way.
inline constexpr qint64 slackBytes = 1024 * 1024;

// A body of spaces without end, framed as chunks or under a length far past any limit.
[[nodiscard]] FakeResponse endlessBody(int status, Framing framing);
// A status line followed by header lines without end.
[[nodiscard]] FakeResponse endlessHeaders(int status);
// A gzip-coded body of zeros that inflates without end, some thousand times its size.
[[nodiscard]] FakeResponse endlessInflation(int status, QByteArray contentType);
// A gzip stream, without its end, of `text` followed by `zeroBlocks` times 16 MiB of zeros.
[[nodiscard]] QByteArray gzipInflating(const QByteArray& text, int zeroBlocks);

} // namespace HostileAnswers
} // namespace corvane::test
