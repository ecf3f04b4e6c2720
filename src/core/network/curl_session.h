#pragma once

#include "core/network/curl_transfer.h"
#include "core/network/http_session.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace corvane {

// The requests of one HTTP client on a libcurl multi handle, driven from the Qt event loop: a
// socket notifier for each socket curl watches, one timer for curl's own time-outs and one for
// the phase deadlines of the transfers. Connections are kept and reused within the session.
// Everything runs on the thread that made it. HttpSession reaches it in the network library.
class CurlSession final : public HttpSession::Transport {
public:
    CurlSession();
    // Aborts the requests still running; they fail as cancellation.
    ~CurlSession() override;
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    // The answer, whatever its status; a transport fault, a time-out or a cancellation is thrown
    // as HttpFailure. The session may go away while the request runs.
    [[nodiscard]] QCoro::Task<HttpExchange> send(HttpRequest request) override;

    // Ends every running request at once as a cancellation; their waits resume inside this call.
    void abortAll() override;

private:
    struct Pending;
    struct Awaiter;
    struct Running {
        std::unique_ptr<CurlTransfer> transfer;
        std::shared_ptr<Pending> pending;
    };
    struct Sockets;

    [[nodiscard]] std::shared_ptr<Pending> start(HttpRequest request);
    void act(curl_socket_t socket, int events);
    void expireOverdue();
    // Takes the transfers off the multi handle with what `outcomeOf` says each came to, then
    // resumes their waits.
    void end(const std::vector<CURL*>& transfers, const std::function<HttpOutcome(CURL*, CurlTransfer&)>& outcomeOf);
    void armWatchdog();
    // Takes a transfer off the multi handle; its wait is resumed by the caller.
    [[nodiscard]] Running take(CURL* easy);

    static int onSocket(CURL*, curl_socket_t socket, int what, void* self, void*);
    static int onTimer(CURLM*, long milliseconds, void* self);

    CURLM* multi_;
    std::unordered_map<CURL*, Running> running_;
    std::unique_ptr<Sockets> sockets_;
    // Either may be in the middle of its signal when a resumed wait destroys the session, so
    // they are released with deleteLater.
    QTimer* curlTimer_;
    QTimer* watchdog_;
};

} // namespace corvane
