#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class QNetworkReply;

namespace corvane {

// A reply's body collected up to a limit: the transfer is aborted as soon as the limit is
// passed, so a server cannot make the client hold more.
class CappedBody {
public:
    explicit CappedBody(qint64 limit) : limit_(limit) {}

    // Lets Qt buffer only a little of the reply and collects its data as it arrives. Shared with
    // the reply's connection, which may outlive the request when its caller gives up on it.
    [[nodiscard]] static std::shared_ptr<CappedBody> collect(QNetworkReply& reply, qint64 limit);

    [[nodiscard]] bool tooLarge() const { return tooLarge_; }
    // What arrived; empty when the body ran past the limit.
    [[nodiscard]] const QByteArray& bytes() const { return bytes_; }

    // Takes what has arrived, never more than one byte past the limit; call once more when the
    // reply has finished.
    void readFrom(QNetworkReply& reply);

private:
    qint64 limit_;
    QByteArray bytes_;
    bool tooLarge_ = false;
};

} // namespace corvane
