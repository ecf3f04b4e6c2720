#pragma once

#include "support/company_api_fixture.h"

#include <QString>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)

// The table of failures every repository test walks through: one row for each way a request goes
// wrong (an answer of the server, or a fault below HTTP), with the sentence the user is shown and,
// where the repository's exception carries one, the HTTP status.
namespace corvane::test {

// The sentences a repository reports for the faults below HTTP.
struct TransportFailureMessages {
    QString timedOut;    // the answer stalls past the client's time-out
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

// Runs the current row: sets the API up as the row asks, lets `request` make its call and wait
// for the outcome, and checks that the call failed with an `Exception` saying the row's message
// (and carrying the row's status when `Exception` has one).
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

    const auto outcome = request(*api.client);
    const std::optional<Exception> error = outcome.template errorAs<Exception>();
    QVERIFY2(error, "the call did not fail with the repository's exception");
    QCOMPARE(QString::fromStdString(error->message()), message);
    if constexpr (requires { error->statusCode(); })
        QCOMPARE(error->statusCode().value_or(-1), status.value_or(-1));
}

} // namespace corvane::test
