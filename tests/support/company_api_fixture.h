#pragma once

#include "features/company/data/api_client.h"
#include "support/fake_company_server.h"
#include "support/proxy_environment.h"

#include <QByteArray>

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
        stalledConnection,    // the tunnel to the server opens later than the client waits to connect
        unreadRequest,        // the server reads nothing once TLS is up: a request body larger than
                              // the network's buffers is never wholly sent
        stalledAnswer,        // the server holds its answer longer than the client waits
        tricklingAnswer,      // the server sends its answer a byte at a time, never ending it
        closedDuringRequest,  // the client is closed once the server has the request
    };

    static inline const std::string baseUrl = "https://erp.acme.test/api/v1/";
    static inline const QByteArray companyId = "6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f";

    explicit CompanyApiFixture(Fault fault = Fault::none);

    // The answer as the registered company's server gives it, with its confirmation header.
    [[nodiscard]] static FakeResponse confirmed(FakeResponse response);

    FakeCompanyServer server;
    std::unique_ptr<ProxyEnvironment> proxy;
    std::unique_ptr<ApiClient> client;
};

// A JSON answer of the registered company's server, confirmed as `CompanyApiFixture::confirmed` does.
[[nodiscard]] FakeResponse confirmedJson(QByteArray body, int status = 200);

// The answer held back far longer than any client of a test waits for it.
[[nodiscard]] FakeResponse stalled(FakeResponse response);

} // namespace corvane::test

Q_DECLARE_METATYPE(corvane::test::FakeResponse)
Q_DECLARE_METATYPE(corvane::test::CompanyApiFixture::Fault)
