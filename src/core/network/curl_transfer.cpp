#include "core/network/curl_transfer.h"

#include "core/network/http_transport.h"
#include "core/network/trusted_authorities.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <string>

namespace corvane {
namespace {

constexpr long maxRedirects = 5;

// Adds the authorities the whole program trusts to the store of each new TLS connection; curl
// has put the system's in it already.
CURLcode trustProgramAuthorities(CURL*, void* sslContext, void*)
{
    TrustedAuthorities::addTo(SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext)));
    return CURLE_OK;
}

QByteArrayView withoutLineEnd(QByteArrayView line)
{
    while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r'))
        line.chop(1);
    return line;
}

// "HTTP/1.1 100 Continue" and the like: answers that another one follows.
bool isInterimStatusLine(QByteArrayView line)
{
    const qsizetype space = line.indexOf(' ');
    return space >= 0 && line.sliced(space + 1).startsWith('1');
}

} // namespace

CurlTransfer::CurlTransfer(HttpRequest request) : request_(std::move(request)), easy_(curl_easy_init())
{
    const Clock::time_point now = Clock::now();
    if (request_.timeouts.overall)
        overallDeadline_ = now + *request_.timeouts.overall;
    enter(Phase::connecting);
    configure();
}

CurlTransfer::~CurlTransfer()
{
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
}

void CurlTransfer::configure()
{
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.constData());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    // Every coding curl can decode; the body limit applies to what it decodes.
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    // The proxy's own answer to CONNECT is no part of the server's answer.
    curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // A store cached across connections would keep authorities added for an earlier one.
    curl_easy_setopt(easy_, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_CTX_FUNCTION, trustProgramAuthorities);
    if (request_.followsSecureRedirects) {
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    for (const auto& [name, value] : request_.headers)
        headerList_ = curl_slist_append(headerList_, (name + ": " + value).constData());
    if (request_.body) {
        // A large body would otherwise wait for the server's "100 Continue".
        headerList_ = curl_slist_append(headerList_, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body->constData());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);

    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
}

void CurlTransfer::enter(Phase phase)
{
    phase_ = phase;
    switch (phase) {
    case Phase::connecting: phaseDeadline_ = Clock::now() + request_.timeouts.connect; break;
    case Phase::sending: phaseDeadline_ = Clock::now() + request_.timeouts.send; break;
    case Phase::receiving: phaseDeadline_ = Clock::now() + request_.timeouts.receive; break;
    }
}

CurlTransfer::Clock::time_point CurlTransfer::deadline() const
{
    return overallDeadline_ ? std::min(phaseDeadline_, *overallDeadline_) : phaseDeadline_;
}

HttpFailure CurlTransfer::timeout(Clock::time_point now) const
{
    if (overallDeadline_ && now >= *overallDeadline_)
        return HttpTransport::timedOut(HttpFailureKind::receiveTimeout);
    switch (phase_) {
    case Phase::connecting: return HttpTransport::timedOut(HttpFailureKind::connectionTimeout);
    case Phase::sending: return HttpTransport::timedOut(HttpFailureKind::sendTimeout);
    case Phase::receiving: break;
    }
    return HttpTransport::timedOut(HttpFailureKind::receiveTimeout);
}

// Called once the connection is up (proxy tunnel and TLS included) or reused, before the request.
int CurlTransfer::onConnected(void* self, char*, char*, int, int)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const bool hasBody = transfer.request_.body && !transfer.request_.body->isEmpty();
    transfer.enter(hasBody ? Phase::sending : Phase::receiving);
    return CURL_PREREQFUNC_OK;
}

int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (transfer.phase_ == Phase::sending && uploadTotal > 0 && uploaded >= uploadTotal)
        transfer.enter(Phase::receiving);
    return 0;
}

size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* self)
{
    const size_t length = size * count;
    return static_cast<CurlTransfer*>(self)->takeHeaderLine(QByteArrayView(data, qsizetype(length))) ? length : 0;
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self)
{
    const size_t length = size * count;
    return static_cast<CurlTransfer*>(self)->takeBody(QByteArrayView(data, qsizetype(length))) ? length : 0;
}

bool CurlTransfer::takeHeaderLine(QByteArrayView raw)
{
    // A server may answer before it has read the whole request.
    enter(Phase::receiving);
    headerBytes_ += raw.size();
    if (headerBytes_ > maxHeaderBytes || ++headerFields_ > maxHeaderFields) {
        headersTooLarge_ = true;
        return false;
    }
    const QByteArrayView line = withoutLineEnd(raw);
    if (line.startsWith("HTTP/")) {
        // A new answer begins: after an interim one or a redirect only the last one counts.
        answer_.headers.clear();
        interimStatus_ = isInterimStatusLine(line);
        finalHeadersEnded_ = false;
    } else if (line.isEmpty()) {
        finalHeadersEnded_ = !interimStatus_;
    } else if ((line.front() == ' ' || line.front() == '\t') && !answer_.headers.isEmpty()) {
        answer_.headers.back().second += ' ' + line.trimmed().toByteArray(); // an obsolete folded line
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        answer_.headers.append({line.first(colon).toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
    }
    return true;
}

bool CurlTransfer::takeBody(QByteArrayView data)
{
    enter(Phase::receiving);
    QByteArray& body = answer_.body;
    const qint64 needed = body.size() + data.size();
    if (needed > request_.maxBodyBytes) {
        answer_.bodyTooLarge = true;
        body = QByteArray();
        return false;
    }
    // Grows as usual, but never reserves past the limit.
    if (needed > body.capacity())
        body.reserve(qsizetype(std::min(std::max(needed, qint64(body.capacity()) * 2), request_.maxBodyBytes)));
    body.append(data);
    return true;
}

HttpOutcome CurlTransfer::outcome(CURLcode result)
{
    if (headersTooLarge_)
        return HttpFailure(HttpFailureKind::other, std::string(headersTooLargeMessage));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    answer_.statusCode = int(status);
    if (result == CURLE_OK || answer_.bodyTooLarge)
        return std::move(answer_);
    // An answer whose status says it failed stays that answer when its body is cut short; a
    // successful one cut short is no answer.
    if (finalHeadersEnded_ && (status < 200 || status > 299))
        return std::move(answer_);
    return transportFailure(result);
}

HttpFailure CurlTransfer::transportFailure(CURLcode result) const
{
    switch (result) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return HttpFailure(HttpFailureKind::certificateFailure, "The server's certificate could not be verified.");
    case CURLE_OPERATION_TIMEDOUT:
        return HttpTransport::timedOut(HttpFailureKind::connectionTimeout);
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
        return HttpFailure(HttpFailureKind::connectionError, "The server could not be reached.");
    default:
        return HttpFailure(HttpFailureKind::other, errorText_[0] ? errorText_ : curl_easy_strerror(result));
    }
}

} // namespace corvane
