#pragma once

#include "core/network/api_client.h"
#include "support/fake_company_server.h"
#include "support/proxy_environment.h"
#include "support/test_certificate_authority.h"

#include <QTcpServer>

#include <chrono>
#include <memory>
#include <string>

namespace corvane::test {

// The company API as the services of a test see it: the fake server serving erp.acme.test,
// reached through the proxy environment as a company network would, and one client of the company.
// A fault, when asked for, is set up below HTTP, so that the answer a test scripts never arrives.
class CompanyApiFixture {
public:
    enum class Fault {
        none,
        untrustedCertificate, // the server presents a certificate nobody trusts
        unreachableServer,    // the proxy refuses connections
        stalledAnswer,        // the server holds its answer longer than the client waits
        closedDuringRequest,  // the client is closed once the server has the request
    };

    static inline const std::string baseUrl = "https://erp.acme.test/api/v1/";
    static inline const QByteArray companyId = "6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f";

    explicit CompanyApiFixture(Fault fault = Fault::none)
    {
        trustTestCertificateAuthority();
        if (fault == Fault::untrustedCertificate)
            server.serveHost("erp.acme.test", untrustedIdentity("erp.acme.test"));
        else
            server.serveHost("erp.acme.test");
        proxy = std::make_unique<ProxyEnvironment>(fault == Fault::unreachableServer ? closedPortUrl()
                                                                                      : server.proxyUrl());

        ApiClientTimeouts timeouts;
        if (fault == Fault::stalledAnswer || fault == Fault::closedDuringRequest) {
            FakeResponse stalled = confirmed(FakeResponse::json(200, "{}"));
            stalled.delayBeforeHeaders = std::chrono::minutes(1);
            server.enqueue(stalled);
        }
        if (fault == Fault::stalledAnswer)
            timeouts.receive = std::chrono::seconds(1);
        client = std::make_unique<ApiClient>(baseUrl, companyId.toStdString(), timeouts);
        if (fault == Fault::closedDuringRequest)
            QObject::connect(&server, &FakeCompanyServer::requestReceived, &server, [this] { client->close(); });
    }

    // The answer as the registered company's server gives it, with its confirmation header.
    [[nodiscard]] static FakeResponse confirmed(FakeResponse response)
    {
        return std::move(response.header("x-k7-company-id", companyId));
    }

    FakeCompanyServer server;
    std::unique_ptr<ProxyEnvironment> proxy;
    std::unique_ptr<ApiClient> client;

private:
    // A proxy address where nothing listens any more.
    static QByteArray closedPortUrl()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const auto port = probe.serverPort();
        probe.close();
        return "http://127.0.0.1:" + QByteArray::number(port);
    }
};

} // namespace corvane::test

Q_DECLARE_METATYPE(corvane::test::FakeResponse)
Q_DECLARE_METATYPE(corvane::test::CompanyApiFixture::Fault)
