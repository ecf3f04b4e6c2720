#pragma once

#include "support/fake_company_server.h"
#include "support/proxy_environment.h"
#include "support/throwaway_home.h"

#include <QApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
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

// The whole of a web engine test program's main(): the environment (published in `environment`
// for the test's functions), `beforeApplication` for what the engine reads once when it starts,
// the application, the fake server serving `hosts`, then the QtTest object `Test`.
template <class Test>
int runEngineTest(int argc, char* argv[], EngineEnvironment*& environment, std::initializer_list<QString> hosts,
                  const std::function<void()>& beforeApplication = {})
{
    EngineEnvironment engine;
    environment = &engine;
    if (beforeApplication)
        beforeApplication();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (!engine.start())
        return 1;
    for (const QString& host : hosts)
        engine.server().serveHost(host);
    Test test;
    return engine.exec(test, argc, argv);
}

} // namespace corvane::test
