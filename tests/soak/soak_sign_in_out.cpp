// A long run of the program in one process, started as the program starts (runner window, App
// library, workspace library on first use), against the fake company server: many times over,
// a user opens a company's workspace and signs out again, then opens the dashboard without a
// company connection and signs out of it. Every tenth of the way it reports the resident memory
// and the web engine's helper processes. It fails when memory keeps growing through the second
// half of a phase, or when a page's renderer outlives the last sign-out.
//
// Long, so the default run skips it: CORVANE_SOAK_ROUNDS=<rounds per phase> runs it
// (scripts/soak does).
#include "core/config/api_config.h"
#include "core/uri/uri.h"
#include "runner/app_library.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"
#include "soak/process_census.h"
#include "support/company_api_fixture.h"
#include "support/engine_environment.h"
#include "support/fake_company_server.h"
#include "support/test_certificate_authority.h"
#include "support/wait_until.h"
#include "support/whole_program.h"
#include "support/window_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

using namespace corvane;
using namespace std::chrono_literals;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeCompanyServer;
using corvane::test::waitUntil;
using corvane::test::WindowUser;

namespace {

// Memory has levelled off when it grows by no more than this from the middle of a phase to its
// end. Measured over 100 rounds, twice, on a busy two-core machine: the workspace changed by +7.8
// and -3.3 MiB from round 50 to 100, its samples scattered over 19 MiB (the engine's own caches),
// so a web view or profile left behind each round (megabytes) shows; the dashboard changed by
// +0.1 and 0.0 MiB, so a screen left behind each round (hundreds of KiB) shows too.
constexpr double workspaceGrowthBudgetMiB = 24;
constexpr double dashboardGrowthBudgetMiB = 4;
// The engine reaps a renderer shortly after its page goes; this long at most.
constexpr auto rendererReapTime = 10s;

constexpr auto username = "amina";
constexpr auto password = "correct horse";

// A page with some script and layout to it, which tells the server once it has loaded.
const QByteArray workspacePage = R"(<!doctype html><html><head><meta charset=utf-8><title>Acme ERP</title>
<style>table { border-collapse: collapse } td { padding: 2px 6px; border: 1px solid #ccc }</style></head>
<body><h1>Acme ERP</h1><table id=orders></table>
<script>
addEventListener('load', () => {
  const table = document.getElementById('orders');
  for (let row = 0; row < 200; ++row) {
    const line = table.insertRow();
    for (let cell = 0; cell < 6; ++cell)
      line.insertCell().textContent = 'Order ' + row + '.' + cell;
  }
  fetch(')" + QByteArray(corvane::test::WholeProgram::shownPath) + R"(');
});
</script></body></html>)";

struct Session {
    corvane::test::EngineEnvironment engine;
    int rounds = 0;
    int pagesShown = 0;
    QElapsedTimer clock;
};

Session* session = nullptr;

// The company's server, and the default API's for a user without a company connection: the same
// answers on both hosts (routes ignore the host).
void routeServers(FakeCompanyServer& server)
{
    corvane::test::WholeProgram::routeTestCompany(server, {{.page = workspacePage}});
    server.serveHost(QString::fromStdString(Uri::parse(ApiConfig::defaultBaseUrl()).host()));
    server.route("GET", "/api/v1/dashboard/",
                 confirmedJson(R"({"company": {"name": "Acme Trading", "currency": "AFN"},
                                   "sales": 1234567.5, "customers": 1500})"));
    server.route("GET", "/api/v1/navigation/", confirmedJson(R"({"modules": [
        {"key": "dashboard", "title": "Dashboard", "icon": "dashboard", "route": "/dashboard/"},
        {"key": "sales", "title": "Sales", "icon": "sales", "route": "/sales/"}], "is_admin": true})"));
    QObject::connect(&server, &FakeCompanyServer::requestReceived, &server,
                     [](const corvane::test::ReceivedRequest& request) {
                         if (request.path() == corvane::test::WholeProgram::shownPath)
                             ++session->pagesShown;
                     });
}

// One line of the table: after which round of which phase, memory and the engine's helpers.
struct Sample {
    int round;
    double rssMiB;
    corvane::test::EngineProcesses processes;
};

Sample sampleAfter(const char* phase, int round)
{
    const Sample sample{round, corvane::test::residentMiB(), corvane::test::engineProcessesUnder(getpid())};
    const auto& p = sample.processes;
    std::printf("%-10s %5d %9.1f %8d %6d %11d %7d %5d %9.0f\n", phase, round, sample.rssMiB, p.renderer, p.zygote,
                p.gpuProcess, p.utility, p.other, session->clock.elapsed() / 1000.0);
    std::fflush(stdout);
    return sample;
}

void printHeader()
{
    std::printf("%-10s %5s %9s %8s %6s %11s %7s %5s %9s\n", "phase", "round", "rss_MiB", "renderer", "zygote",
                "gpu-process", "utility", "other", "elapsed_s");
}

// What the fake server keeps of the requests it received, which this process's memory includes.
double requestsKeptMiB()
{
    qsizetype bytes = 0;
    for (const corvane::test::ReceivedRequest& request : session->engine.server().requests()) {
        bytes += request.target.size() + request.body.size();
        for (const auto& [name, value] : request.headers)
            bytes += name.size() + value.size();
    }
    return bytes / 1048576.0;
}

// Whether memory levelled off over a phase: the growth from the sample in the middle to the last.
// Says so in the output either way.
bool levelledOff(const char* phase, const QList<Sample>& samples, double budgetMiB)
{
    const Sample& middle = samples[(samples.size() - 1) / 2];
    const Sample& last = samples.last();
    const double growth = last.rssMiB - middle.rssMiB;
    const bool within = growth <= budgetMiB;
    std::printf("%s: resident memory changed by %+.1f MiB from round %d to round %d (budget %.0f MiB): %s;"
                " the fake server keeps %.2f MiB of requests\n",
                phase, growth, middle.round, last.round, budgetMiB, within ? "levelled off" : "still growing",
                requestsKeptMiB());
    std::fflush(stdout);
    return within;
}

} // namespace

class SoakSignInOut : public QObject {
    Q_OBJECT

private:
    RunnerWindow* window_ = nullptr;

    [[nodiscard]] WindowUser user() const { return WindowUser(window_); }

    // Whether an object of this class is still in the window, shown or not (a screen on its way out).
    [[nodiscard]] bool anyLeftOf(const char* className) const
    {
        const QList<QObject*> objects = window_->findChildren<QObject*>();
        return std::any_of(objects.begin(), objects.end(),
                           [className](const QObject* object) { return object->inherits(className); });
    }

    [[nodiscard]] bool startShown() const { return user().shown("continueButton") != nullptr; }

    // From the start screen, signs in on the screen that follows.
    void signIn()
    {
        QVERIFY2(waitUntil([&] { return user().shown<QAbstractButton>("signInButton")
                                     && user().shown<QAbstractButton>("signInButton")->isEnabled(); },
                           30s),
                 "the sign-in form did not open");
        QVERIFY(user().type("usernameField", QString::fromLatin1(username)));
        QVERIFY(user().type("passwordField", QString::fromLatin1(password)));
        QVERIFY(user().click(user().shown<QAbstractButton>("signInButton")));
    }

    // The company from the list of recent ones, or typed in on the first round.
    void chooseCompany()
    {
        if (user().click(user().shown<QAbstractButton>("rememberedCompany")))
            return;
        QVERIFY(corvane::test::WholeProgram::enterTestCompany(user()));
    }

    // Waits until the start screen is back and the screen before it has gone.
    void waitForStart(const char* leftScreenClass)
    {
        QVERIFY2(waitUntil([&] { return startShown(); }, 30s), "the start screen did not come back");
        QVERIFY2(waitUntil([&] { return !anyLeftOf(leftScreenClass); }, 30s),
                 qPrintable(QStringLiteral("%1 stayed after signing out").arg(QLatin1String(leftScreenClass))));
    }

    [[nodiscard]] static bool isTenth(int round) { return round % std::max(1, session->rounds / 10) == 0; }

private slots:
    void initTestCase()
    {
        window_ = new RunnerWindow;
        const QString error = startAppLibrary(QCoreApplication::applicationDirPath());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QVERIFY(waitUntil([&] { return startShown(); }, 10s));
        printHeader();
        sampleAfter("start", 0);
    }

    void workspaceSignInAndOut()
    {
        QList<Sample> samples;
        int mostRenderersSeen = 0;
        for (int round = 1; round <= session->rounds; ++round) {
            chooseCompany();
            if (!QTest::currentTestFailed())
                signIn();
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(waitUntil([&] { return session->pagesShown == round; }, 60s),
                     qPrintable(QStringLiteral("round %1: the workspace did not show its page").arg(round)));
            mostRenderersSeen = std::max(mostRenderersSeen, corvane::test::engineProcessesUnder(getpid()).renderer);
            QVERIFY(waitUntil([&] { return user().shownButton("Sign out and change company"); }, 10s));
            QVERIFY(user().click(user().shownButton("Sign out and change company")));
            waitForStart("corvane::EmbeddedErpScreen");
            if (QTest::currentTestFailed())
                return;
            if (isTenth(round))
                samples << sampleAfter("workspace", round);
        }
        // Without a renderer seen while a page was shown, a count of none afterwards would prove nothing.
        QVERIFY2(mostRenderersSeen > 0, "no renderer process was found while a workspace page was shown");

        const bool reaped =
            waitUntil([] { return corvane::test::engineProcessesUnder(getpid()).renderer == 0; }, rendererReapTime);
        const Sample last = sampleAfter("signed-out", session->rounds);
        QVERIFY2(reaped, qPrintable(QStringLiteral("%1 renderer process(es) left after the last sign-out")
                                        .arg(last.processes.renderer)));
        QVERIFY(levelledOff("workspace", samples, workspaceGrowthBudgetMiB));
    }

    void dashboardOpenAndClose()
    {
        QList<Sample> samples;
        for (int round = 1; round <= session->rounds; ++round) {
            QVERIFY(user().click(user().shown<QAbstractButton>("continueWithoutCompanyButton")));
            signIn();
            if (QTest::currentTestFailed())
                return;
            const auto dashboardShown = [&] {
                return user().shownButton("Sign out")
                    && user().shown<QWidget>([](const QWidget* shell) { return shell->inherits("corvane::NavigationShell"); });
            };
            QVERIFY2(waitUntil(dashboardShown, 30s),
                     qPrintable(QStringLiteral("round %1: the dashboard did not open").arg(round)));
            QVERIFY(user().click(user().shownButton("Sign out")));
            waitForStart("corvane::DashboardScreen");
            if (QTest::currentTestFailed())
                return;
            if (isTenth(round))
                samples << sampleAfter("dashboard", round);
        }
        QCOMPARE(corvane::test::engineProcessesUnder(getpid()).renderer, 0);
        QVERIFY(levelledOff("dashboard", samples, dashboardGrowthBudgetMiB));
    }

    void cleanupTestCase() { delete window_; }
};

int main(int argc, char* argv[])
{
    bool numeric = false;
    const int rounds = qEnvironmentVariableIntValue("CORVANE_SOAK_ROUNDS", &numeric);
    if (!numeric || rounds < 2) {
        std::printf("soak_sign_in_out: skipped; CORVANE_SOAK_ROUNDS=<rounds, at least 2> runs it (scripts/soak)\n");
        return 77;
    }
    // The engine and QStandardPaths read the home once; every XDG folder falls back into it.
    Session run;
    run.rounds = rounds;
    session = &run;
    // A real window on the X display that xvfb-run provides, as on a desktop.
    qputenv("QT_QPA_PLATFORM", "xcb");
    prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);

    if (!run.engine.start())
        return 1;
    corvane::test::trustTestCertificateAuthority();
    routeServers(run.engine.server());

    // A phase runs far longer than QtTest allows a test function by default.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 3600 * 1000));
    run.clock.start();
    SoakSignInOut test;
    const int result = run.engine.exec(test, argc, argv);
    std::printf("soak: %d rounds per phase in %.0f s\n", rounds, run.clock.elapsed() / 1000.0);
    return result;
}

#include "soak_sign_in_out.moc"
