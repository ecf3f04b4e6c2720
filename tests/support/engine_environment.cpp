#include "support/engine_environment.h"

#include "support/test_certificate_authority.h"

#include <QTest>

#include <stdexcept>

namespace corvane::test {

bool EngineEnvironment::start()
{
    try {
        home_.trustInWebEngine(testCertificateAuthority().pemPath());
    } catch (const std::runtime_error& failure) {
        qCritical("%s", failure.what());
        return false;
    }
    server_ = std::make_unique<FakeCompanyServer>();
    proxy_ = std::make_unique<ProxyEnvironment>(server_->proxyUrl());
    return true;
}

int EngineEnvironment::exec(QObject& test, int argc, char* argv[])
{
    const int result = QTest::qExec(&test, argc, argv);
    proxy_.reset();
    server_.reset();
    return result;
}

} // namespace corvane::test
