#pragma once

#include "support/engine_environment.h"
#include "support/window_user.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace corvane {
class RunnerWindow;
}

namespace corvane::test {

// What a test of the whole program shares: its window as the program opens it, and a main
// routine that sets the process up as the program runs on a desktop.
namespace WholeProgram {

// Opens the program's window with the App library started in it and shows it; the library's
// error when it did not start, empty otherwise. The window is the caller's.
[[nodiscard]] QString openWindow(RunnerWindow*& window);

// Types the fake company of the tests (erp.acme.test, CompanyApiFixture's id) into the start
// screen's form and continues; false when a field or the button is not shown.
[[nodiscard]] bool enterTestCompany(const WindowUser& user);

// The hand-off the test company's sign-in gives, and the path its workspace pages fetch once shown.
inline const QByteArray testHandoffUrl = "https://erp.acme.test/corvane-one/sso/#ticket=" + QByteArray(43, 'T');
inline constexpr char shownPath[] = "/app/shown";

// What the test company serves after its check: a sign-in of the user "amina" that gives
// `accessToken`, the hand-off to testHandoffUrl, `page` behind it, and the shown path.
struct TestCompanySite {
    QByteArray page;
    QByteArray accessToken = "token-5f3a9c";
};

// Routes the test company (erp.acme.test, "Acme Trading") on `server`: its check, and with `site`
// its sign-in and workspace too.
void routeTestCompany(FakeCompanyServer& server, const std::optional<TestCompanySite>& site = std::nullopt);

// The main routine of such a test on the Qt platform `platform`: the engine's environment first
// (`environment` points at it while the test runs), the program's engine set-up, the application,
// the run's test authority trusted and the company's routes given to the fake server, then `test`.
int run(QObject& test, int argc, char* argv[], const char* platform, EngineEnvironment*& environment,
        const std::function<void(FakeCompanyServer&)>& routeCompany);

} // namespace WholeProgram
} // namespace corvane::test
