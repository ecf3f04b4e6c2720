#pragma once

#include "core/network/http_failure.h"
#include "support/company_api_fixture.h"

#include <QString>
#include <QTest>

#include <optional>
#include <type_traits>

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(corvane::HttpFailureKind)

// The table of failures every repository test walks through: one row for each way a request goes
// wrong (an answer of the server, or a fault below HTTP), with the sentence the user is shown and,
// where the repository's exception carries one, the HTTP status.
namespace corvane::test {

// The sentences a repository reports for the faults below HTTP.
struct TransportFailureMessages {
    QString timedOut;    // a phase of the request stalls past the client's time-out for it
    QString unreachable; // nothing answers at the proxy
    QString untrusted;   // the server shows a certificate nobody trusts
    QString closed;      // the client is closed while the request runs
    QString unreadable;  // the answer is no JSON, as one that never ends counts
};

// The columns of the table; first thing in a `_data()` function.
void addFailureColumns();

// A row in which the server gives `answer`; `status` is the one the exception must carry, if any.
void addAnswerRow(const char* name, const FakeResponse& answer, const QString& message,
                  std::optional<int> status = std::nullopt);

// `depth` arrays one inside the other around `inside`.
[[nodiscard]] QByteArray nestedArrays(qsizetype depth, QByteArrayView inside = {});

// The sentences a service reports for answers nested deeper than maxJsonDepth, which count as
// bodies that are no JSON.
struct DeepAnswerMessages {
    QString unreadable;   // a successful answer
    QString unauthorized; // a 401 whose body is no JSON: it carries no server message
};

// Rows of answers nested past the bound: arrays 200,000 deep at the root and inside an object,
// "children" 500,000 deep, arrays one level past the bound inside an object; and 401s that name
// a server message beside arrays nested 200,000 deep and one level past the bound. Only the
// 401s carry a status, 401.
void addDeepAnswerRows(const DeepAnswerMessages& messages);

// The sentences a signed-in service reports for the statuses it does not read any further.
struct StatusFailureMessages {
    QString expired;     // 401: the session is over
    QString denied;      // 403
    QString unavailable; // anything else: 404, 429, a server error page, a redirect
};

// Rows for 401, 403, 404, 429, a 500 page and a redirect that is not followed, none with a status.
void addStatusRows(const StatusFailureMessages& messages);

// The rows of faults below HTTP and of answers that never end, none with a status.
void addTransportRows(const TransportFailureMessages& messages);

// More than the network's buffers on the way to a server that reads nothing take in: the
// sender's grows to 4 MiB at most by Linux's defaults, the receiver's only as the server reads.
inline constexpr qsizetype bodyBeyondNetworkBuffers = 16 * 1024 * 1024;

// The row of a request whose body is never wholly sent, for the calls that send one: such a call
// takes the row's fault and, for Fault::unreadRequest, sends a body of bodyBeyondNetworkBuffers
// bytes. (A request without a body is handed over whole at once, so its sending never stalls.)
void addUnsentRequestRow(const QString& timedOut);

// Runs the current row: sets the API up as the row asks, lets `request` make its call (given the
// row's fault too when it takes one) and wait for the outcome, and checks that the call failed
// with an `Exception` saying the row's message (and carrying the row's status when `Exception`
// has one).
template <typename Exception, typename Request>
void verifyFailureRow(Request request)
{
    QFETCH(CompanyApiFixture::Fault, fault);
    QFETCH(FakeResponse, response);
    QFETCH(QString, message);
    QFETCH(std::optional<int>, status);
    CompanyApiFixture api(fault);
    if (fault == CompanyApiFixture::Fault::none)
        api.server.enqueue(response);

    const auto outcome = [&] {
        if constexpr (std::is_invocable_v<Request, ApiClient&, CompanyApiFixture::Fault>)
            return request(*api.client, fault);
        else
            return request(*api.client);
    }();
    const std::optional<Exception> error = outcome.template errorAs<Exception>();
    QVERIFY2(error, "the call did not fail with the repository's exception");
    QCOMPARE(QString::fromStdString(error->message()), message);
    if constexpr (requires { error->statusCode(); })
        QCOMPARE(error->statusCode().value_or(-1), status.value_or(-1));
}

// One row per time-out kind (connect, send, receive), each with the sentence `timedOut`; the
// columns are their own, so these rows make a table of their own. The phases a server can stall
// are driven for real by the rows above; here each kind meets the service's translation directly.
void addTimeoutKindRows(const QString& timedOut);

// Runs the current row of addTimeoutKindRows: `translate` turns a failure into the sentence the
// service shows for it.
template <typename Translate>
void verifyTimeoutKindRow(Translate translate)
{
    QFETCH(HttpFailureKind, kind);
    QFETCH(QString, message);
    QCOMPARE(QString::fromStdString(translate(HttpFailure(kind, "timed out"))), message);
}

} // namespace corvane::test
