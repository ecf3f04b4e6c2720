#pragma once

#include "support/fake_company_server.h"

#include <QByteArray>

namespace corvane::demo {

class DemoSessions;

// The company API of the demo company under /api/v1/: who the company is, sign-in, the hand-off
// into the web workspace, the modules and the dashboard figures. Every answer carries the
// company id header the client insists on.
class DemoCompanyApi {
public:
    explicit DemoCompanyApi(DemoSessions& sessions) : sessions_(sessions) {}

    // The answer to a request on `host`, whose path begins with /api/v1/.
    [[nodiscard]] test::FakeResponse answer(const test::ReceivedRequest& request, const QByteArray& host);

private:
    [[nodiscard]] test::FakeResponse bootstrap(const QByteArray& host) const;
    [[nodiscard]] test::FakeResponse login(const QByteArray& body);
    [[nodiscard]] test::FakeResponse handoff(const QByteArray& host);
    [[nodiscard]] bool signedIn(const test::ReceivedRequest& request) const;

    DemoSessions& sessions_;
};

} // namespace corvane::demo
