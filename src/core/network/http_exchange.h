#pragma once

#include "core/network/phase_timeouts.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace corvane {

// Header fields in the order they arrived, each repeat a field of its own, names as sent.
using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method; // "GET" or "POST"
    QByteArray url;    // encoded, http or https
    HttpHeaders headers;
    std::optional<QByteArray> body; // a POST's body, possibly empty
    PhaseTimeouts timeouts;
    qint64 maxBodyBytes; // the answer's decoded body is not read beyond this
    bool followsSecureRedirects = false; // follow up to a few redirects, https only
};

// An answer: its status line and header block arrived whole.
struct HttpExchange {
    int statusCode = 0;
    HttpHeaders headers;
    // Decoded as the server's content coding says; empty when it ran past the request's limit.
    QByteArray body;
    bool bodyTooLarge = false;
};

} // namespace corvane
