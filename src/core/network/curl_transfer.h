#pragma once

#include "core/network/http_exchange.h"
#include "core/network/http_failure.h"

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <variant>

namespace corvane {

using HttpOutcome = std::variant<HttpExchange, HttpFailure>;

// One request on a libcurl easy handle, and what a server may make it hold: the answer's body up
// to the request's limit (after content decoding) and a header block within fixed bounds, each
// checked as the bytes arrive, whatever the status or the framing. It also keeps the deadline of
// the phase it is in (connecting, sending, receiving) for the session that drives it.
class CurlTransfer {
public:
    using Clock = std::chrono::steady_clock;

    // All the header blocks of one answer together (interim answers and redirects included).
    static constexpr qint64 maxHeaderBytes = 64 * 1024;
    static constexpr int maxHeaderFields = 200;
    static constexpr std::string_view headersTooLargeMessage = "The server's answer headers are too large.";

    explicit CurlTransfer(HttpRequest request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    [[nodiscard]] CURL* handle() const { return easy_; }

    // When the current phase, or the whole request, runs out of time.
    [[nodiscard]] Clock::time_point deadline() const;
    // The time-out of a transfer whose deadline has passed.
    [[nodiscard]] HttpFailure timeout(Clock::time_point now) const;
    // What the request came to once curl is done with it.
    [[nodiscard]] HttpOutcome outcome(CURLcode result);

private:
    enum class Phase { connecting, sending, receiving };

    void enter(Phase phase);
    void configure();
    [[nodiscard]] bool takeHeaderLine(QByteArrayView line);
    [[nodiscard]] bool takeBody(QByteArrayView data);
    [[nodiscard]] HttpFailure transportFailure(CURLcode result) const;

    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded);
    static int onConnected(void* self, char*, char*, int, int);

    HttpRequest request_;
    CURL* easy_;
    curl_slist* headerList_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};

    Phase phase_ = Phase::connecting;
    Clock::time_point phaseDeadline_;
    std::optional<Clock::time_point> overallDeadline_;

    HttpExchange answer_;
    qint64 headerBytes_ = 0;
    int headerFields_ = 0;
    bool headersTooLarge_ = false;
    bool finalHeadersEnded_ = false; // the block of a final (not 1xx) status arrived whole
    bool interimStatus_ = false;     // the last status line was 1xx
};

} // namespace corvane
