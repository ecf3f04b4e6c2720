#pragma once

#include "core/network/http_failure.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class QNetworkReply;

namespace corvane {

// The longest each phase of a request may take.
struct PhaseTimeouts {
    std::chrono::milliseconds connect;
    std::chrono::milliseconds send;
    std::chrono::milliseconds receive;
    // The longest the whole request may take, however steadily the answer trickles in; it ends
    // as a receive time-out.
    std::optional<std::chrono::milliseconds> overall{};
};

// Follows one reply through its phases and aborts it when a phase overruns its limit; also notes
// a certificate the client refused.
// - connecting: from the start of the request until the connection (TLS included) is up;
// - sending: from then until the whole request, body included, is handed to the connection;
// - receiving: the answer, limited as the longest silence between two pieces of it;
// and, when given, the whole request from start to end.
class ReplyWatch : public QObject {
public:
    // Becomes a child of the reply; `bodySize` is the size of the request body.
    ReplyWatch(QNetworkReply* reply, qint64 bodySize, PhaseTimeouts limits);

    // The time-out that aborted the reply, if one did.
    [[nodiscard]] std::optional<HttpFailureKind> expired() const { return expired_; }
    [[nodiscard]] bool certificateRefused() const { return certificateRefused_; }

private:
    enum class Phase { connecting, sending, receiving };

    void expire(HttpFailureKind kind);
    void enter(Phase phase);
    void requestProgressed();
    void answerProgressed();

    QNetworkReply* reply_;
    PhaseTimeouts limits_;
    Phase phase_ = Phase::connecting;
    QTimer timer_;
    QTimer deadline_;
    bool headSent_ = false;
    bool bodySent_;
    std::optional<HttpFailureKind> expired_;
    bool certificateRefused_ = false;
};

} // namespace corvane
