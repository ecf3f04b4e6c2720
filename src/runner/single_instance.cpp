#include "runner/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QWidget>

#include <sys/socket.h>
#include <unistd.h>

namespace corvane {
namespace {

constexpr char raiseRequest[] = "raise\n";
constexpr char raisedAnswer[] = "raised\n";
constexpr int attemptsToClaim = 3;

// Any user can take or reach a name in the abstract namespace, which has no file permissions:
// only a peer running as this user counts.
bool isOwnUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
        && credentials.uid == geteuid();
}

void bringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

QString SingleInstance::sessionName()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(geteuid()));
    // No environment value holds a NUL, so the parts cannot run into each other.
    for (const char* variable : {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY"}) {
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(qgetenv(variable));
    }
    return QStringLiteral("corvane-one-") + QString::fromLatin1(hash.result().toHex().left(32));
}

SingleInstance::SingleInstance(QString name, std::chrono::milliseconds answerTimeout, QObject* parent)
    : QObject(parent), name_(std::move(name)), answerTimeout_(answerTimeout)
{
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptLaterStarts);
}

SingleInstance::Start SingleInstance::claim()
{
    // Of two starts at once exactly one takes the name; the other finds it held and asks. A holder
    // that ends in between frees the name again, so take another turn.
    for (int attempt = 0; attempt < attemptsToClaim; ++attempt) {
        if (server_.listen(name_))
            return Start::First;
        if (const std::optional<Start> outcome = askRunningProgram())
            return *outcome;
    }
    return Start::Alone;
}

// Empty when nobody holds the name any more.
std::optional<SingleInstance::Start> SingleInstance::askRunningProgram() const
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name_);
    if (!socket.waitForConnected(int(answerTimeout_.count())))
        return std::nullopt;
    if (!isOwnUser(socket))
        return Start::Alone;
    socket.write(raiseRequest);
    const QDeadlineTimer deadline(answerTimeout_);
    while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    if (socket.canReadLine())
        return socket.readLine() == raisedAnswer ? Start::HandedOver : Start::Unanswered;
    return socket.state() == QLocalSocket::ConnectedState ? std::optional(Start::Unanswered) : std::nullopt;
}

void SingleInstance::acceptLaterStarts()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (!isOwnUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(*socket); });
    }
}

void SingleInstance::answer(QLocalSocket& socket)
{
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() >= qint64(sizeof raiseRequest))
            socket.disconnectFromServer();
        return;
    }
    if (socket.readLine() == raiseRequest) {
        if (window_)
            bringToFront(*window_);
        socket.write(raisedAnswer);
    }
    // Once what was written has gone out.
    socket.disconnectFromServer();
}

} // namespace corvane
