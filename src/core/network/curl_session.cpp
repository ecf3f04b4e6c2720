#include "core/network/curl_session.h"

#include "core/network/http_transport.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace corvane {
namespace {

CURLM* createMulti()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
    return curl_multi_init();
}

// A Qt object that may be in the middle of emitting a signal to us: it says nothing more, and
// goes once control is back in the event loop.
void release(QObject* object)
{
    if (!object)
        return;
    object->disconnect();
    object->deleteLater();
}

} // namespace

// The end of one transfer, shared by the session and the wait for it.
struct CurlSession::Pending {
    std::optional<HttpOutcome> outcome;
    std::coroutine_handle<> waiter;

    void settle(HttpOutcome value)
    {
        outcome = std::move(value);
        if (const auto waiting = std::exchange(waiter, {}))
            waiting.resume();
    }
};

struct CurlSession::Awaiter {
    std::shared_ptr<Pending> pending;

    ~Awaiter() { pending->waiter = {}; } // a wait destroyed while suspended is never resumed
    [[nodiscard]] bool await_ready() const noexcept { return pending->outcome.has_value(); }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { pending->waiter = waiting; }
    HttpExchange await_resume()
    {
        if (const auto* failure = std::get_if<HttpFailure>(&*pending->outcome))
            throw *failure;
        return std::get<HttpExchange>(std::move(*pending->outcome));
    }
};

struct CurlSession::Sockets {
    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };
    std::unordered_map<curl_socket_t, Watch> watches;

    ~Sockets()
    {
        for (auto& [socket, watch] : watches)
            forget(watch);
    }

    static void forget(Watch& watch)
    {
        release(watch.read);
        release(watch.write);
    }

    void follow(CurlSession& session, curl_socket_t socket, int what)
    {
        if (what == CURL_POLL_REMOVE) {
            if (const auto found = watches.find(socket); found != watches.end()) {
                forget(found->second);
                watches.erase(found);
            }
            return;
        }
        Watch& watch = watches[socket];
        enable(watch.read, session, socket, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
        enable(watch.write, session, socket, QSocketNotifier::Write,
               what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    }

    static void enable(QSocketNotifier*& notifier, CurlSession& session, curl_socket_t socket,
                       QSocketNotifier::Type type, bool wanted)
    {
        if (!notifier && wanted) {
            notifier = new QSocketNotifier(qintptr(socket), type);
            const int events = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
            QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                             [&session, socket, events] { session.act(socket, events); });
        }
        if (notifier)
            notifier->setEnabled(wanted);
    }
};

CurlSession::CurlSession()
    : multi_(createMulti()), sockets_(std::make_unique<Sockets>()), curlTimer_(new QTimer), watchdog_(new QTimer)
{
    curlTimer_->setSingleShot(true);
    QObject::connect(curlTimer_, &QTimer::timeout, curlTimer_, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    watchdog_->setSingleShot(true);
    watchdog_->setTimerType(Qt::PreciseTimer);
    QObject::connect(watchdog_, &QTimer::timeout, watchdog_, [this] { expireOverdue(); });
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
}

CurlSession::~CurlSession()
{
    abortAll();
    curl_multi_cleanup(multi_); // closes the kept connections, telling onSocket
    release(curlTimer_);
    release(watchdog_);
}

QCoro::Task<HttpExchange> CurlSession::send(HttpRequest request)
{
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    Awaiter end{start(std::move(request))};
    // From here on only locals: the session may be gone when the transfer ends.
    co_return co_await end;
}

std::shared_ptr<CurlSession::Pending> CurlSession::start(HttpRequest request)
{
    auto transfer = std::make_unique<CurlTransfer>(std::move(request));
    CURL* easy = transfer->handle();
    auto pending = std::make_shared<Pending>();
    running_.emplace(easy, Running{std::move(transfer), pending});
    curl_multi_add_handle(multi_, easy); // asks onTimer to start it at once
    armWatchdog();
    return pending;
}

CurlSession::Running CurlSession::take(CURL* easy)
{
    const auto found = running_.find(easy);
    Running running = std::move(found->second);
    running_.erase(found);
    curl_multi_remove_handle(multi_, easy);
    return running;
}

void CurlSession::act(curl_socket_t socket, int events)
{
    int stillRunning = 0;
    curl_multi_socket_action(multi_, socket, events, &stillRunning);

    // Curl's messages do not outlive the removal of their handle: read them all first.
    std::vector<CURL*> ended;
    std::unordered_map<CURL*, CURLcode> results;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE) {
            ended.push_back(message->easy_handle);
            results.emplace(message->easy_handle, message->data.result);
        }
    }
    end(ended, [&results](CURL* easy, CurlTransfer& transfer) { return transfer.outcome(results.at(easy)); });
}

void CurlSession::expireOverdue()
{
    const auto now = CurlTransfer::Clock::now();
    std::vector<CURL*> overdue;
    for (const auto& [easy, running] : running_)
        if (running.transfer->deadline() <= now)
            overdue.push_back(easy);
    end(overdue, [now](CURL*, CurlTransfer& transfer) { return transfer.timeout(now); });
}

void CurlSession::abortAll()
{
    std::vector<CURL*> all;
    for (const auto& [easy, running] : running_)
        all.push_back(easy);
    end(all, [](CURL*, CurlTransfer&) -> HttpOutcome { return HttpTransport::cancelled(); });
}

void CurlSession::end(const std::vector<CURL*>& transfers,
                      const std::function<HttpOutcome(CURL*, CurlTransfer&)>& outcomeOf)
{
    std::vector<std::pair<std::shared_ptr<Pending>, HttpOutcome>> settled;
    for (CURL* easy : transfers) {
        Running running = take(easy);
        settled.emplace_back(std::move(running.pending), outcomeOf(easy, *running.transfer));
    }
    armWatchdog();
    // Last: a resumed wait may destroy the session.
    for (auto& [pending, outcome] : settled)
        pending->settle(std::move(outcome));
}

void CurlSession::armWatchdog()
{
    if (running_.empty()) {
        watchdog_->stop();
        return;
    }
    auto nearest = CurlTransfer::Clock::time_point::max();
    for (const auto& [easy, running] : running_)
        nearest = std::min(nearest, running.transfer->deadline());
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nearest - CurlTransfer::Clock::now());
    watchdog_->start(std::max(wait, std::chrono::milliseconds(0)));
}

int CurlSession::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    auto& session = *static_cast<CurlSession*>(self);
    session.sockets_->follow(session, socket, what);
    return 0;
}

int CurlSession::onTimer(CURLM*, long milliseconds, void* self)
{
    QTimer& timer = *static_cast<CurlSession*>(self)->curlTimer_;
    if (milliseconds < 0)
        timer.stop();
    else
        timer.start(int(milliseconds));
    return 0;
}

} // namespace corvane
