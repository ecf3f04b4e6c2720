#pragma once

#include "core/network/http_exchange.h"
#include "core/network/network_library.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace corvane {

// The requests of one HTTP client. Their transport (CurlSession) is in the network library, made
// with the session's first request: a client may exist from the start without loading it.
class HttpSession {
public:
    // What the network library's transport does for one session.
    class Transport {
    public:
        virtual ~Transport() = default;
        [[nodiscard]] virtual QCoro::Task<HttpExchange> send(HttpRequest request) = 0;
        virtual void abortAll() = 0;
    };
    using CreateTransport = std::unique_ptr<Transport>();
    static constexpr NetworkLibrary::Entry<CreateTransport> transportEntry{"HttpSession::createTransport"};

    HttpSession();
    // Aborts the requests still running; they fail as cancellation.
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // The answer, whatever its status; a transport fault, a time-out or a cancellation is thrown
    // as HttpFailure, and so is a network library that cannot be loaded (HttpFailureKind::other,
    // saying why). The session may go away while the request runs.
    [[nodiscard]] QCoro::Task<HttpExchange> send(HttpRequest request);

    // Ends every running request at once as a cancellation; their waits resume inside this call.
    void abortAll();

private:
    std::unique_ptr<Transport> transport_;
};

} // namespace corvane
