#include "support/repository_failure_table.h"

#include "core/json/json_document.h"

namespace corvane::test {

using Fault = CompanyApiFixture::Fault;

void addFailureColumns()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<FakeResponse>("response");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<int>>("status");
}

void addAnswerRow(const char* name, const FakeResponse& answer, const QString& message, std::optional<int> status)
{
    QTest::newRow(name) << Fault::none << answer << message << status;
}

QByteArray nestedArrays(qsizetype depth, QByteArrayView inside)
{
    return QByteArray(depth, '[') + inside.toByteArray() + QByteArray(depth, ']');
}

void addDeepAnswerRows(const DeepAnswerMessages& messages)
{
    constexpr qsizetype farTooDeep = 200'000;
    constexpr auto pastTheBound = static_cast<qsizetype>(maxJsonDepth); // inside an object: one level more
    const auto inObject = [](qsizetype depth) { return R"({"company": )" + nestedArrays(depth) + "}"; };
    constexpr qsizetype childLevels = 500'000;
    const QByteArray children = R"({"modules": [)" + QByteArray(R"({"children":[)").repeated(childLevels)
        + QByteArray("]}").repeated(childLevels) + "]}";
    const auto unauthorized = [](qsizetype depth) {
        return FakeResponse::json(401, R"({"detail": "Account locked.", "trace": )" + nestedArrays(depth) + "}");
    };

    addAnswerRow("root array 200000 deep", confirmedJson(nestedArrays(farTooDeep)), messages.unreadable);
    addAnswerRow("object holding arrays 200000 deep", confirmedJson(inObject(farTooDeep)), messages.unreadable);
    addAnswerRow("children 500000 deep", confirmedJson(children), messages.unreadable);
    addAnswerRow("one level past the bound", confirmedJson(inObject(pastTheBound)), messages.unreadable);
    addAnswerRow("401 body 200000 deep", unauthorized(farTooDeep), messages.unauthorized, 401);
    addAnswerRow("401 body one level past the bound", unauthorized(pastTheBound), messages.unauthorized, 401);
}

void addStatusRows(const StatusFailureMessages& messages)
{
    addAnswerRow("401", FakeResponse::json(401, R"({"detail": "Token expired."})"), messages.expired);
    addAnswerRow("403", FakeResponse::json(403, "{}"), messages.denied);
    addAnswerRow("404", FakeResponse::json(404, "{}"), messages.unavailable);
    addAnswerRow("429", FakeResponse::json(429, "{}"), messages.unavailable);
    addAnswerRow("500 page", FakeResponse::html(500, "<html><body>Server Error</body></html>"), messages.unavailable);
    addAnswerRow("302 is not followed",
                 FakeResponse::html(302, "").header("Location", "https://erp.acme.test/login/"), messages.unavailable);
}

void addTransportRows(const TransportFailureMessages& messages)
{
    const std::optional<int> noStatus;
    QTest::newRow("stalled connection") << Fault::stalledConnection << FakeResponse() << messages.timedOut
                                        << noStatus;
    QTest::newRow("stalled answer") << Fault::stalledAnswer << FakeResponse() << messages.timedOut << noStatus;
    QTest::newRow("unreachable") << Fault::unreachableServer << FakeResponse() << messages.unreachable << noStatus;
    QTest::newRow("untrusted certificate") << Fault::untrustedCertificate << FakeResponse() << messages.untrusted
                                           << noStatus;
    QTest::newRow("client closed") << Fault::closedDuringRequest << FakeResponse() << messages.closed << noStatus;
    QTest::newRow("trickling answer") << Fault::tricklingAnswer << FakeResponse() << messages.timedOut << noStatus;
    FakeResponse endless = CompanyApiFixture::confirmed(FakeResponse::json(200, {}));
    endless.stream = FakeResponse::Stream{QByteArray(64 * 1024, ' '), std::nullopt};
    QTest::newRow("endless answer") << Fault::none << endless << messages.unreadable << noStatus;
}

void addUnsentRequestRow(const QString& timedOut)
{
    QTest::newRow("unsent request") << Fault::unreadRequest << FakeResponse() << timedOut << std::optional<int>();
}

void addTimeoutKindRows(const QString& timedOut)
{
    QTest::addColumn<HttpFailureKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("connect") << HttpFailureKind::connectionTimeout << timedOut;
    QTest::newRow("send") << HttpFailureKind::sendTimeout << timedOut;
    QTest::newRow("receive") << HttpFailureKind::receiveTimeout << timedOut;
}

} // namespace corvane::test
