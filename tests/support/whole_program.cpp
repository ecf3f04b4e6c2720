#include "support/whole_program.h"

#include "runner/app_library.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"
#include "support/company_api_fixture.h"
#include "support/test_certificate_authority.h"

#include <QAbstractButton>
#include <QApplication>

namespace corvane::test::WholeProgram {

QString openWindow(RunnerWindow*& window)
{
    window = new RunnerWindow;
    const QString error = startAppLibrary(QCoreApplication::applicationDirPath());
    window->show();
    return error;
}

bool enterTestCompany(const WindowUser& user)
{
    return user.type("companyAddressField", QString::fromStdString(CompanyApiFixture::baseUrl))
        && user.type("companyIdField", QString::fromLatin1(CompanyApiFixture::companyId))
        && user.type("companyNameField", QStringLiteral("Acme"))
        && WindowUser::click(user.shown<QAbstractButton>("continueButton"));
}

void routeTestCompany(FakeCompanyServer& server, const std::optional<TestCompanySite>& site)
{
    server.serveHost(QStringLiteral("erp.acme.test"));
    server.route("GET", "/api/v1/company/bootstrap/",
                 confirmedJson(R"({"api_version": "1", "configured": true,
                                   "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})"));
    if (!site)
        return;
    server.route("POST", "/api/v1/auth/login/",
                 confirmedJson(R"({"access": ")" + site->accessToken
                               + R"(", "refresh": "r", "user": {"id": 7, "username": "amina", "is_active": true}})"));
    server.route("POST", "/api/v1/auth/sso-ticket/", confirmedJson(R"({"launch_url": ")" + testHandoffUrl + R"("})"));
    server.route("GET", "/corvane-one/sso/", FakeResponse::html(200, site->page));
    server.route("GET", shownPath, FakeResponse::json(200, "{}"));
}

int run(QObject& test, int argc, char* argv[], const char* platform, EngineEnvironment*& environment,
        const std::function<void(FakeCompanyServer&)>& routeCompany)
{
    // The engine and QStandardPaths read the home once; every XDG folder falls back into it.
    EngineEnvironment run;
    environment = &run;
    qputenv("QT_QPA_PLATFORM", platform);
    prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);

    if (!run.start())
        return 1;
    trustTestCertificateAuthority();
    routeCompany(run.server());
    return run.exec(test, argc, argv);
}

} // namespace corvane::test::WholeProgram
