#include "core/network/capped_body.h"

#include <QNetworkReply>

#include <algorithm>

namespace corvane {
namespace {

// How much Qt holds for a reply before it stops reading from the network until we take it.
constexpr qint64 readBufferBytes = 16 * 1024;

} // namespace

std::shared_ptr<CappedBody> CappedBody::collect(QNetworkReply& reply, qint64 limit)
{
    reply.setReadBufferSize(readBufferBytes);
    auto body = std::make_shared<CappedBody>(limit);
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply, [&reply, body] { body->readFrom(reply); });
    return body;
}

void CappedBody::readFrom(QNetworkReply& reply)
{
    if (tooLarge_ || !reply.isOpen()) // an aborted reply is closed
        return;
    // Never asks for more than is there: a read allocates all it asks for.
    bytes_ += reply.read(std::min(reply.bytesAvailable(), limit_ + 1 - bytes_.size()));
    if (bytes_.size() <= limit_)
        return;
    tooLarge_ = true;
    bytes_ = QByteArray();
    reply.abort(); // last: whoever awaits the reply resumes inside this call
}

} // namespace corvane
