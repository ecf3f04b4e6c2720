// A whole session of the program, started as the program starts (runner window, App library loaded
// from beside it, workspace library on first use) in a real window, against the fake company
// server: choose a company, sign in, let the workspace load a page, sign out. Afterwards the home
// holds the remembered companies and nothing else.
#include "features/start/data/remembered_companies.h"
#include "runner/runner_window.h"
#include "support/company_api_fixture.h"
#include "support/fake_company_server.h"
#include "support/whole_program.h"
#include "support/window_user.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <optional>

using namespace corvane;
using corvane::test::CompanyApiFixture;
using corvane::test::FakeCompanyServer;
using corvane::test::WindowUser;

namespace {

constexpr auto username = "amina";
constexpr auto password = "correct horse";
constexpr auto accessToken = "token-5f3a9c";
// The workspace title bar's button that signs out.
constexpr auto signOutName = "Sign out and change company";

// The page draws with WebGL, so that the engine compiles shaders of its own as well, then reports
// how that went.
const QByteArray workspacePage = R"(<!doctype html><html><head><meta charset=utf-8></head><body>
<h1>Acme ERP</h1><canvas id=chart width=64 height=64></canvas>
<script>
addEventListener('load', () => {
  let result = 'no-webgl';
  const gl = document.getElementById('chart').getContext('webgl');
  if (gl) {
    const program = gl.createProgram();
    const vertex = 'attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }';
    const fragment = 'precision mediump float; void main() { gl_FragColor = vec4(0.8, 0.6, 0.2, 1.0); }';
    for (const [type, text] of [[gl.VERTEX_SHADER, vertex], [gl.FRAGMENT_SHADER, fragment]]) {
      const shader = gl.createShader(type);
      gl.shaderSource(shader, text);
      gl.compileShader(shader);
      gl.attachShader(program, shader);
    }
    gl.bindAttribLocation(program, 0, 'p');
    gl.linkProgram(program);
    gl.useProgram(program);
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, 0, 1]), gl.STATIC_DRAW);
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
    gl.drawArrays(gl.TRIANGLES, 0, 3);
    result = gl.getProgramParameter(program, gl.LINK_STATUS) ? 'drawn' : 'not-linked';
  }
  fetch('/app/shown?webgl=' + result);
});
</script></body></html>)";

corvane::test::EngineEnvironment* environment = nullptr;


// The NSS database the test made and the runtime folder, which stands in for the session's tmpfs
// outside the home, with the folders that hold them.
bool isTestsOwn(const QString& path)
{
    for (const QString& own : {QStringLiteral(".pki/nssdb"), QStringLiteral("runtime")}) {
        if (path == own || own.startsWith(path + QLatin1Char('/')) || path.startsWith(own + QLatin1Char('/')))
            return true;
    }
    return false;
}

// Every file and folder under the home, relative to it, but the test's own.
QStringList entriesUnderHome()
{
    const QDir home(environment->home().path());
    QStringList entries;
    QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = home.relativeFilePath(it.next());
        if (!isTestsOwn(path))
            entries << path;
    }
    entries.sort();
    return entries;
}

// A relative path with each folder on the way to it.
QStringList withFolders(const QString& path)
{
    QStringList paths;
    for (qsizetype slash = 0; (slash = path.indexOf(QLatin1Char('/'), slash)) != -1; ++slash)
        paths << path.left(slash);
    return paths << path;
}

// The query of the page's report, once it has arrived.
std::optional<QByteArray> pageReport()
{
    for (const auto& request : environment->server().requests()) {
        if (request.path() == "/app/shown")
            return request.target.mid(request.target.indexOf('?') + 1);
    }
    return std::nullopt;
}

} // namespace

class TestNothingOnDisk : public QObject {
    Q_OBJECT

private:
    RunnerWindow* window_ = nullptr;

    [[nodiscard]] WindowUser user() const { return WindowUser(window_); }

private slots:
    void initTestCase()
    {
        const QString error = corvane::test::WholeProgram::openWindow(window_);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void aWholeSessionLeavesOnlyTheRememberedCompanies()
    {
        QTRY_VERIFY_WITH_TIMEOUT(user().shown("companyAddressField"), 10000);
        QVERIFY(corvane::test::WholeProgram::enterTestCompany(user()));

        // The sign-in form opens once the company's server has answered its check.
        QTRY_VERIFY_WITH_TIMEOUT(user().shown("signInButton") && user().shown("signInButton")->isEnabled(), 20000);
        QVERIFY(user().type("usernameField", QString::fromLatin1(username)));
        QVERIFY(user().type("passwordField", QString::fromLatin1(password)));
        QVERIFY(user().click(user().shown<QAbstractButton>("signInButton")));

        QTRY_VERIFY_WITH_TIMEOUT(pageReport(), 60000);
        QCOMPARE(*pageReport(), QByteArray("webgl=drawn"));
        QTRY_VERIFY_WITH_TIMEOUT(user().shownButton(signOutName), 10000);
        QVERIFY(user().click(user().shownButton(signOutName)));
        QTRY_VERIFY_WITH_TIMEOUT(user().shown("companyAddressField"), 20000);

        // The user quits: whatever is saved when a window goes has been saved.
        window_->close();
        delete window_;
        window_ = nullptr;

        const QString remembered = QDir(environment->home().path()).relativeFilePath(RememberedCompanies::defaultFilePath());
        const QStringList allowed = withFolders(remembered);
        QStringList unexpected = entriesUnderHome();
        unexpected.removeIf([&](const QString& entry) { return allowed.contains(entry); });
        QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("written under the home besides %1:\n%2")
                                                      .arg(remembered, unexpected.join(QLatin1Char('\n')))));

        QFile list(RememberedCompanies::defaultFilePath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QByteArray content = list.readAll();
        QVERIFY(content.contains("erp.acme.test"));
        for (const QByteArray& secret : {QByteArray(username), QByteArray(password), QByteArray(accessToken)})
            QVERIFY2(!content.contains(secret), secret.constData());
    }

    void cleanupTestCase() { delete window_; }
};

int main(int argc, char* argv[])
{
    // Test only: the engine draws as on a desktop with a graphics card (compositing, rasterisation and
    // WebGL on the GPU); it keeps the software driver of this machine on its block list otherwise.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--ignore-gpu-blocklist --enable-gpu-rasterization");
    TestNothingOnDisk test;
    // A real window on the X display that xvfb-run provides, as on a desktop.
    return corvane::test::WholeProgram::run(test, argc, argv, "xcb", environment, [](FakeCompanyServer& server) {
        corvane::test::WholeProgram::routeTestCompany(server, {{.page = workspacePage, .accessToken = accessToken}});
    });
}

#include "tst_nothing_on_disk.moc"
