// The program in a Wayland session: a headless Weston of the test's own (tests/runner/with_weston),
// with Qt's Wayland platform. What the compositor shows is read from its own screenshots
// (weston-screenshooter) and compared with what the window drew. The headless compositor has no
// seat, so typing and clicking go to the widgets in this process, not through the compositor.
#include "runner/runner_window.h"
#include "support/company_api_fixture.h"
#include "support/fake_company_server.h"
#include "support/wait_until.h"
#include "support/whole_program.h"
#include "support/window_user.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>

using namespace corvane;
using corvane::test::CompanyApiFixture;
using corvane::test::WindowUser;
using corvane::test::waitUntil;
using namespace std::chrono_literals;

namespace {

corvane::test::EngineEnvironment* environment = nullptr;

// Both pictures are compared at an eighth of their size, which keeps a screen's layout and
// colours and forgives a glyph's anti-aliasing.
constexpr int comparisonScale = 8;
// The mean difference per colour channel (0 to 255) below which two pictures show the same.
constexpr double sameScreen = 6;
// The same between two moments of a window that no longer moves but for its ambient motion.
constexpr double stillWindow = 1;
// Longer than any pause between two stages of a screen's entrance.
constexpr std::chrono::milliseconds restingTime = 1500ms;
constexpr std::chrono::milliseconds lookInterval = 250ms;

// What the compositor shows now, from its own screenshot.
QImage compositorPicture()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(30000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    return shots.size() == 1 ? QImage(QDir(folder.path()).filePath(shots.first())).convertToFormat(QImage::Format_RGB32)
                             : QImage();
}

QImage reduced(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(picture.size() / comparisonScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The smallest mean difference per channel between `drawn` and the part of `shown` it covers,
// wherever the compositor placed the window (its frame and the desktop's panel around it).
double differenceWhereBestPlaced(const QImage& shown, const QImage& drawn)
{
    const QImage screen = reduced(shown);
    const QImage window = reduced(drawn);
    double best = std::numeric_limits<double>::max();
    for (int top = 0; top + window.height() <= screen.height(); ++top) {
        for (int left = 0; left + window.width() <= screen.width(); ++left) {
            qint64 sum = 0;
            for (int y = 0; y < window.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(screen.constScanLine(top + y)) + left;
                const auto* b = reinterpret_cast<const QRgb*>(window.constScanLine(y));
                for (int x = 0; x < window.width(); ++x) {
                    sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x]))
                         + std::abs(qBlue(a[x]) - qBlue(b[x]));
                }
            }
            best = std::min(best, double(sum) / (3.0 * window.width() * window.height()));
        }
    }
    return best;
}


} // namespace

class TestWaylandSession : public QObject {
    Q_OBJECT
private:
    RunnerWindow* window_ = nullptr;
    QImage startScreen_;
    double signInAgainstStart_ = 0;

    [[nodiscard]] WindowUser user() const { return WindowUser(window_); }

    // Fills a field of the current screen. Not typed: keys through Qt's Wayland input context
    // need a seat, and the headless compositor has none.
    bool fill(const char* field, const QString& text) const
    {
        QWidget* shown = user().shown(field);
        auto* edit = shown ? shown->findChild<QLineEdit*>() : nullptr;
        if (!edit)
            return false;
        edit->setText(text);
        return true;
    }

    // Waits until the window has come to rest (it drew the same for a while: a screen's entrance
    // is over) and the compositor shows what it draws. It looks now and then, so that its looks
    // leave the window time to draw between them.
    bool compositorShowsTheWindowAtRest()
    {
        double last = std::numeric_limits<double>::max();
        QImage previous;
        QElapsedTimer unchanged;
        bool shown = false;
        QTimer look;
        look.setInterval(lookInterval);
        connect(&look, &QTimer::timeout, this, [&] {
            const QImage drawn = window_->grab().toImage();
            if (previous.isNull() || differenceWhereBestPlaced(drawn, previous) >= stillWindow)
                unchanged.start();
            previous = drawn;
            if (unchanged.elapsed() < restingTime.count())
                return;
            const QImage picture = compositorPicture();
            last = picture.isNull() ? last : differenceWhereBestPlaced(picture, drawn);
            shown = last < sameScreen;
        });
        look.start();
        const bool same = waitUntil([&] { return shown; }, 60s);
        qInfo("difference from what the window drew: %.1f", last);
        // KEEP_PICTURES=<folder> keeps what the compositor showed, to look at.
        if (qEnvironmentVariableIsSet("KEEP_PICTURES"))
            compositorPicture().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("KEEP_PICTURES"), QTest::currentTestFunction()));
        return same;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        const QString error = corvane::test::WholeProgram::openWindow(window_);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void theStartScreenIsWhatTheCompositorShows()
    {
        QTRY_VERIFY_WITH_TIMEOUT(user().shown("companyAddressField"), 10000);
        QVERIFY(compositorShowsTheWindowAtRest());
        startScreen_ = window_->grab().toImage();
    }

    void theFakeCompanysSignInIsWhatTheCompositorShows()
    {
        QVERIFY(fill("companyAddressField", QString::fromStdString(CompanyApiFixture::baseUrl)));
        QVERIFY(fill("companyIdField", QString::fromLatin1(CompanyApiFixture::companyId)));
        QVERIFY(fill("companyNameField", QStringLiteral("Acme")));
        QVERIFY(user().click(user().shown<QAbstractButton>("continueButton")));
        QTRY_VERIFY_WITH_TIMEOUT(user().shown("signInButton") && user().shown("signInButton")->isEnabled(), 20000);
        QVERIFY(compositorShowsTheWindowAtRest());
        // The comparison tells the two screens apart.
        signInAgainstStart_ = differenceWhereBestPlaced(compositorPicture(), startScreen_);
        QVERIFY2(signInAgainstStart_ > 2 * sameScreen, qPrintable(QString::number(signInAgainstStart_)));
    }

    // The real program on its own, with Qt's Wayland platform asked for on the command line.
    void theProgramAnnouncesItsDesktopEntryAndShowsItsStart()
    {
        QVERIFY(!startScreen_.isNull());
        window_->hide();
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
        // Its update check goes to a proxy on loopback where nothing answers.
        environment.insert(QStringLiteral("https_proxy"), QStringLiteral("http://127.0.0.1:9"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(CORVANE_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("wayland")});
        QVERIFY(program.waitForStarted());

        QByteArray protocol;
        const QRegularExpression appId(QStringLiteral("xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
        QVERIFY(waitUntil(
            [&] {
                protocol += program.readAllStandardError();
                return appId.match(QString::fromUtf8(protocol)).hasMatch();
            },
            30s));
        QCOMPARE(appId.match(QString::fromUtf8(protocol)).captured(1), QStringLiteral(CORVANE_APPLICATION_ID));

        double difference = std::numeric_limits<double>::max();
        const bool shown = waitUntil(
            [&] {
                protocol += program.readAllStandardError();
                const QImage picture = compositorPicture();
                difference = picture.isNull() ? difference : differenceWhereBestPlaced(picture, startScreen_);
                return difference < sameScreen;
            },
            60s);
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QVERIFY2(shown, qPrintable(QStringLiteral("closest difference %1").arg(difference)));
    }

    void cleanupTestCase() { delete window_; }
};

int main(int argc, char* argv[])
{
    TestWaylandSession test;
    return corvane::test::WholeProgram::run(test, argc, argv, "wayland", environment, [](corvane::test::FakeCompanyServer& server) {
        corvane::test::WholeProgram::routeTestCompany(server);
    });
}

#include "tst_wayland_session.moc"
