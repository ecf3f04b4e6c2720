#pragma once

#include "support/fake_company_server.h"
#include "support/proxy_environment.h"
#include "support/throwaway_home.h"

#include <QObject>

#include <memory>

namespace corvane::test {

// The process-wide set-up of a test program that runs the web engine: a home of its own with an
// NSS database that trusts the run's test authority, and the fake company server as the proxy the
// engine reaches every host through. Made before the application object, because the engine reads
// its home and the proxy settings only once, when it starts.
class EngineEnvironment {
public:
    EngineEnvironment() = default;
    EngineEnvironment(const EngineEnvironment&) = delete;
    EngineEnvironment& operator=(const EngineEnvironment&) = delete;

    // After the application object: makes the engine trust the test authority, starts the server
    // and points the proxy at it. False, with the reason logged, when the trust cannot be set up.
    [[nodiscard]] bool start();
    // Runs `test`, then stops the server and puts the proxy settings back while the application
    // object still lives. Returns QTest's result.
    int exec(QObject& test, int argc, char* argv[]);

    [[nodiscard]] const ThrowawayHome& home() const { return home_; }
    [[nodiscard]] FakeCompanyServer& server() const { return *server_; }

private:
    ThrowawayHome home_;
    std::unique_ptr<FakeCompanyServer> server_;
    std::unique_ptr<ProxyEnvironment> proxy_;
};

} // namespace corvane::test
