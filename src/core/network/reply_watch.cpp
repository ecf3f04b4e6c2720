#include "core/network/reply_watch.h"

#include <QNetworkReply>

namespace corvane {

ReplyWatch::ReplyWatch(QNetworkReply* reply, qint64 bodySize, PhaseTimeouts limits)
    : QObject(reply), reply_(reply), limits_(limits), bodySent_(bodySize == 0)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        switch (phase_) {
        case Phase::connecting: expire(HttpFailureKind::connectionTimeout); break;
        case Phase::sending: expire(HttpFailureKind::sendTimeout); break;
        case Phase::receiving: expire(HttpFailureKind::receiveTimeout); break;
        }
    });
    if (limits.overall) {
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] { expire(HttpFailureKind::receiveTimeout); });
        connect(reply, &QNetworkReply::finished, &deadline_, &QTimer::stop);
        deadline_.start(*limits.overall);
    }
    connect(reply, &QNetworkReply::encrypted, this, [this] {
        if (phase_ == Phase::connecting)
            enter(Phase::sending);
    });
    // Qt reports the request head as sent before the body, and the body as it is handed over.
    connect(reply, &QNetworkReply::requestSent, this, [this] {
        headSent_ = true;
        requestProgressed();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0 && sent == total) {
            bodySent_ = true;
            requestProgressed();
        }
    });
    // A server may answer before it has read the whole request.
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatch::answerProgressed);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyWatch::answerProgressed);
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyWatch::answerProgressed);
    connect(reply, &QNetworkReply::sslErrors, this, [this] { certificateRefused_ = true; });
    connect(reply, &QNetworkReply::finished, &timer_, &QTimer::stop);
    enter(Phase::connecting);
}

void ReplyWatch::expire(HttpFailureKind kind)
{
    expired_ = kind;
    reply_->abort();
}

void ReplyWatch::enter(Phase phase)
{
    phase_ = phase;
    switch (phase) {
    case Phase::connecting: timer_.start(limits_.connect); break;
    case Phase::sending: timer_.start(limits_.send); break;
    case Phase::receiving: timer_.start(limits_.receive); break;
    }
}

void ReplyWatch::requestProgressed()
{
    if (reply_->isFinished() || phase_ == Phase::receiving)
        return;
    if (headSent_ && bodySent_)
        enter(Phase::receiving);
    else if (phase_ == Phase::connecting) // a reused connection has no handshake to wait for
        enter(Phase::sending);
}

void ReplyWatch::answerProgressed()
{
    if (!reply_->isFinished())
        enter(Phase::receiving);
}

} // namespace corvane
