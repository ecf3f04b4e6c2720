#include "support/company_api_fixture.h"

#include "support/test_certificate_authority.h"

#include <QTcpServer>

#include <chrono>
#include <utility>

namespace corvane::test {
namespace {

// A proxy address where nothing listens any more.
QByteArray closedPortUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const auto port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + QByteArray::number(port);
}

} // namespace

CompanyApiFixture::CompanyApiFixture(Fault fault)
{
    trustTestCertificateAuthority();
    if (fault == Fault::untrustedCertificate)
        server.serveHost("erp.acme.test", untrustedIdentity("erp.acme.test"));
    else
        server.serveHost("erp.acme.test");
    proxy = std::make_unique<ProxyEnvironment>(fault == Fault::unreachableServer ? closedPortUrl()
                                                                                  : server.proxyUrl());

    ApiClientTimeouts timeouts;
    if (fault == Fault::stalledAnswer || fault == Fault::closedDuringRequest)
        server.enqueue(stalled(confirmedJson("{}")));
    // The phase at fault never ends, so any wait for it ends as its time-out: a short one only
    // saves time. The other phases keep their usual limits, which no test waits out.
    if (fault == Fault::stalledConnection) {
        server.setTunnelDelay(std::chrono::minutes(1));
        timeouts.connect = std::chrono::milliseconds(10);
    }
    if (fault == Fault::unreadRequest) {
        server.setReadsRequests(false);
        timeouts.send = std::chrono::milliseconds(10);
    }
    if (fault == Fault::stalledAnswer)
        timeouts.receive = std::chrono::milliseconds(10);
    if (fault == Fault::tricklingAnswer) {
        FakeResponse trickle = confirmedJson({});
        trickle.stream = FakeResponse::Stream{" ", std::nullopt, std::chrono::milliseconds(20)};
        server.enqueue(trickle);
        timeouts.overall = std::chrono::milliseconds(300);
    }
    client = std::make_unique<ApiClient>(baseUrl, companyId.toStdString(), timeouts);
    if (fault == Fault::closedDuringRequest)
        QObject::connect(&server, &FakeCompanyServer::requestReceived, &server, [this] { client->close(); });
}

FakeResponse CompanyApiFixture::confirmed(FakeResponse response)
{
    return std::move(response.header("x-k7-company-id", companyId));
}

FakeResponse confirmedJson(QByteArray body, int status)
{
    return CompanyApiFixture::confirmed(FakeResponse::json(status, std::move(body)));
}

FakeResponse stalled(FakeResponse response)
{
    response.delayBeforeHeaders = std::chrono::minutes(1);
    return response;
}

} // namespace corvane::test
