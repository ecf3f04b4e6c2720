// The organisation's policy file, as the program reads it at start, against the screens it gives:
// the start screen's form, its link without a company and its lists, the update center's line,
// and what the update subsystem sends.
#include "app/app_routes.h"
#include "app/web_view_module.h"
#include "app/corvane_one_app.h"
#include "core/platform/plugin_channel.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/shown_guard.h"
#include "core/ui/widgets/text_field.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/policy/data/organisation.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/remembered_company_row.h"
#include "features/start/presentation/start_screen.h"
#include "features/update/policies/update_security_policy.h"
#include "features/update/presentation/update_center_screen.h"
#include "features/update/presentation/update_host.h"
#include "support/fake_company_server.h"
#include "support/proxy_environment.h"
#include "support/test_certificate_authority.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace corvane;
using corvane::test::waitUntil;

namespace {

// Written to the user's own file before each test, so "Open Beta" in a list means that file was
// used.
const CompanyConnection remembered{"https://erp.beta.test/api/v1/", CompanyLaunchMode::webErp,
                                   "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee", "Beta"};
// In a folder of XDG_CONFIG_DIRS, which the user's environment sets.
const CompanyConnection userFolderCompany{"https://erp.gamma.test/api/v1/", CompanyLaunchMode::webErp,
                                          "11111111-2222-3333-4444-555555555555", "Gamma"};
// Beside the policy file.
const CompanyConnection organisationCompany{"https://erp.delta.test/api/v1/", CompanyLaunchMode::webErp,
                                            "99999999-8888-7777-6666-555555555555", "Delta"};

// A QVERIFY that fails here marks the test as failed but returns only from this helper, so the
// caller carries on without the file.
void writeFile(const QString& path, const QByteArray& text)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The text follows the array layout of QSettings: a size, then entries numbered from 1 with a
// backslash before the key, as in 1\company_name=Beta. The launch mode is fixed to web_erp, which
// fits the three companies above; one with another mode would be written wrongly.
QByteArray companiesIni(const CompanyConnection& company)
{
    return "[companies]\nsize=1\n1\\api_base_url=" + QByteArray(company.apiBaseUrl.c_str()) +
           "\n1\\company_id=" + company.companyId.c_str() + "\n1\\company_name=" + company.companyName.c_str() +
           "\n1\\launch_mode=web_erp\n";
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// isVisibleTo asks whether the widget would show if the screen did, so it works on a screen that
// is never put in a window; isVisible would be false there. A widget that doesn't exist counts as
// not shown, so a wrong object name passes wherever false is expected.
bool shownOn(const QWidget* screen, const char* objectName)
{
    const auto* widget = screen->findChild<QWidget*>(QLatin1String(objectName));
    return widget && widget->isVisibleTo(screen);
}

// The label's text must match in full, and hidden labels don't count.
bool showsText(const QWidget* screen, const QString& text)
{
    const auto labels = screen->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel* label) { return label->text() == text && label->isVisibleTo(screen); });
}

// Rows are known by the accessible name of their button, such as "Open Beta". Sorting takes the
// order on screen out of the comparison, so expected lists must be written in alphabetical order.
QStringList rowNames(const QWidget* screen)
{
    QStringList names;
    for (const auto* row : screen->findChildren<RememberedCompanyRow*>())
        names << row->openButton()->accessibleName();
    names.sort();
    return names;
}

} // namespace

// Each test writes a policy file into a folder of its own, reads it with Organisation::read and
// hands the result to the routes or the whole app, then looks at what comes out. The user's
// configuration is redirected into dir_, which is deleted with the test object.
class PolicyScreensTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    [[nodiscard]] QString path(const QString& name) const { return dir_.filePath(name); }

    // The folder the program would read at /etc/xdg/corvane/corvane-one, with `policy` as its policy
    // file (none when null) and the organisation's company beside it when asked.
    [[nodiscard]] QString organisationFolder(const QByteArray& policy, bool withCompanies)
    {
        // The number goes up on every call, so files from an earlier row can't be found by a later
        // one.
        const QString folder = path(QStringLiteral("organisation-%1").arg(++folders_));
        QDir().mkpath(folder);
        // Null and empty differ here: QByteArray() writes no policy file, while QByteArray("")
        // writes an empty one. Testing isEmpty() instead would turn the empty-file row into a
        // second no-file row.
        if (!policy.isNull())
            writeFile(QDir(folder).filePath(QStringLiteral("policy.ini")), policy);
        if (withCompanies)
            writeFile(QDir(folder).filePath(QStringLiteral("companies.ini")), companiesIni(organisationCompany));
        return folder;
    }

    int folders_ = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // These names match the corvane/corvane-one folder written below under user-set.
        QCoreApplication::setOrganizationName(QStringLiteral("corvane"));
        QCoreApplication::setApplicationName(QStringLiteral("corvane-one"));
        // Both variables are set before init() first asks for the default file path, so the tests
        // work on dir_ and not on the configuration of whoever runs them.
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("home")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", path(QStringLiteral("user-set")).toUtf8());
        writeFile(path(QStringLiteral("user-set/corvane/corvane-one/companies.ini")), companiesIni(userFolderCompany));
        // What the update check needs before it asks: the installed version, and trust in the fake server.
        test::trustTestCertificateAuthority();
        PluginChannel::publish(PluginChannel::packageInfo, "version", "1.2.0");
        PluginChannel::publish(PluginChannel::packageInfo, "buildNumber", "5");
    }

    void init()
    {
        // Runs before every test function and every data row. Deleting the file first leaves Beta
        // as the only remembered company, whatever the row before it stored; the result of remove
        // is ignored because the file may not exist yet.
        QFile::remove(RememberedCompanies::defaultFilePath());
        RememberedCompanies store(RememberedCompanies::defaultFilePath());
        QVERIFY(store.remember(remembered));
    }

    // Values in a row follow the order of the columns. form covers the address field and the
    // continue button together, and checksOffLine is the extra line in the update center.
    void policyGivesTheScreens_data()
    {
        QTest::addColumn<QByteArray>("policy");
        QTest::addColumn<bool>("organisationCompanies");
        QTest::addColumn<bool>("form");
        QTest::addColumn<bool>("withoutCompany");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("nothingProvided");
        QTest::addColumn<bool>("checksOffLine");

        const QString beta = QStringLiteral("Open Beta");
        const QString gamma = QStringLiteral("Open Gamma");
        const QString delta = QStringLiteral("Open Delta");
        // Delta's file is present in the organisation folder, yet without a policy file beside it
        // Gamma is listed instead.
        QTest::newRow("no policy file: as without one, companies from XDG_CONFIG_DIRS")
            << QByteArray() << true << true << true << QStringList{beta, gamma} << false << false;
        // The mere presence of a policy file moves the source of companies: Gamma gives way to
        // Delta although no key is set.
        QTest::newRow("empty policy file: companies from its folder only")
            << QByteArray("") << true << true << true << QStringList{beta, delta} << false << false;
        QTest::newRow("update checks off") << QByteArray("[policy]\nupdate_check=false\n") << true << true << true
                                           << QStringList{beta, delta} << false << true;
        // Beta disappears along with the form: companies the user entered earlier aren't offered
        // either, and only the organisation's own remain.
        QTest::newRow("company entry off") << QByteArray("[policy]\ncompany_entry=false\n") << true << false << true
                                           << QStringList{delta} << false << false;
        // With no companies file and no entry allowed the list is empty, which is the one case
        // here that shows the message about nothing being provided.
        QTest::newRow("company entry off, nothing provided")
            << QByteArray("[policy]\ncompany_entry=false\n") << false << false << true << QStringList{} << true << false;
        QTest::newRow("sign-in without a company off")
            << QByteArray("[policy]\nsign_in_without_company=false\n") << true << true << false
            << QStringList{beta, delta} << false << false;
        // Beta is still in the user's file but isn't listed. The form stays, since entering a
        // company is a separate key.
        QTest::newRow("remembering off") << QByteArray("[policy]\nremember_companies=false\n") << true << true << true
                                         << QStringList{delta} << false << false;
        // "no", "0" and "off" are not accepted as false; each key closes because its value is
        // invalid. The outcome is the same as with false written out.
        QTest::newRow("unreadable values close their keys")
            << QByteArray("[policy]\ncompany_entry=no\nsign_in_without_company=0\nupdate_check=off\n") << true << false
            << false << QStringList{delta} << false << true;
    }

    void policyGivesTheScreens()
    {
        QFETCH(QByteArray, policy);
        QFETCH(bool, organisationCompanies);
        QFETCH(bool, form);
        QFETCH(bool, withoutCompany);
        QFETCH(QStringList, rows);
        QFETCH(bool, nothingProvided);
        QFETCH(bool, checksOffLine);

        AppRoutes routes(Organisation::read(organisationFolder(policy, organisationCompanies)));
        // The screen has no parent, so the unique_ptr owns it. It is never shown, which is why the
        // helpers ask for visibility relative to the screen.
        const std::unique_ptr<Screen> start(routes.startScreen());
        QCOMPARE(shownOn(start.get(), "companyAddressField"), form);
        QCOMPARE(shownOn(start.get(), "continueButton"), form);
        QCOMPARE(shownOn(start.get(), "continueWithoutCompanyButton"), withoutCompany);
        QCOMPARE(rowNames(start.get()), rows);
        QCOMPARE(showsText(start.get(), QStringLiteral("Your organisation has not provided a company yet.")),
                 nothingProvided);

        // The update center says it below the notice every build shows.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* center = routes.updateCenterScreen();
        // Adding the screen to the layout makes window its parent, so it is deleted with window
        // and needs no owner of its own.
        layout->addWidget(center);
        window.show();
        // The checks below use isVisible and geometry, which mean something only once the window
        // is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto labels = center->findChildren<QLabel*>();
        // Gives null when no visible label has exactly this text, so the same lookup serves for
        // lines that must be there and for lines that must not.
        const auto find = [&](const char* text) {
            const auto found = std::find_if(labels.begin(), labels.end(), [&](const QLabel* label) {
                return label->text() == QLatin1String(text) && label->isVisible();
            });
            return found == labels.end() ? nullptr : *found;
        };
        const QLabel* notAvailable = find("Automatic updates are not available.");
        const QLabel* turnedOff = find(UpdateCenterScreen::checksTurnedOff);
        QVERIFY(notAvailable);
        QCOMPARE(turnedOff != nullptr, checksOffLine);
        // geometry() is relative to the parent widget, so the comparison counts on both labels
        // having the same parent. It runs only in rows where the line is expected.
        if (turnedOff)
            QVERIFY(turnedOff->geometry().top() >= notAvailable->geometry().bottom());
    }

    // What the policy file says of exports reaches the workspace the routes make.
    void exportsReachTheWorkspace_data()
    {
        QTest::addColumn<QByteArray>("policy");
        QTest::addColumn<bool>("exports");
        QTest::newRow("no policy file") << QByteArray() << true;
        QTest::newRow("exports on") << QByteArray("[policy]\nexports=true\n") << true;
        QTest::newRow("exports off") << QByteArray("[policy]\nexports=false\n") << false;
        QTest::newRow("an unreadable value closes it") << QByteArray("[policy]\nexports=nope\n") << false;
    }

    void exportsReachTheWorkspace()
    {
        QFETCH(QByteArray, policy);
        QFETCH(bool, exports);
        // Static so that the lambdas below can write to it without a capture. It outlives each row
        // for that reason, and the reset keeps options from an earlier row from passing as this
        // row's.
        static std::optional<WorkspaceOptions> given;
        given.reset();
        // The loader returns a function that makes the workspace. This one keeps the options it is
        // given and returns a bare Screen, so the test sees what the routes pass on without a real
        // web view.
        WebViewModule::setLoader([] {
            return WebViewModule::Workspace([](const Uri&, const QString&, const CompanyConnection&,
                                               const WorkspaceOptions& options) -> Screen* {
                given = options;
                return new Screen;
            });
        });
        AppRoutes routes(Organisation::read(organisationFolder(policy, false)));
        const std::unique_ptr<Screen> workspace(
            routes.erpScreen(Uri::parse("https://erp.beta.test/sso/ticket"), QStringLiteral("Beta"), remembered));
        // Cleared before the checks, because a failing QVERIFY or QCOMPARE returns at once and
        // would leave the fake loader in place for later tests.
        WebViewModule::setLoader({});
        QVERIFY(given.has_value());
        QCOMPARE(given->exports, exports);
    }

    void rememberingOffLeavesTheUserFileUntouched()
    {
        AppRoutes routes(Organisation::read(organisationFolder("[policy]\nremember_companies=false\n", false)));
        Navigator navigator(routes);
        // Beta is in the file at this point, so the comparison at the end catches a company added
        // as well as a list wiped.
        const QByteArray before = readAll(RememberedCompanies::defaultFilePath());
        navigator.push(routes.startScreen());
        auto* start = qobject_cast<StartScreen*>(navigator.currentScreen());
        start->findChild<TextField*>(QStringLiteral("companyAddressField"))->setText(QStringLiteral("https://erp.new.test/api/v1/"));
        start->findChild<TextField*>(QStringLiteral("companyIdField"))->setText(QStringLiteral("12345678-1234-1234-1234-123456789abc"));
        start->findChild<TextField*>(QStringLiteral("companyNameField"))->setText(QStringLiteral("New Co"));
        QTest::mouseClick(start->findChild<QWidget*>(QStringLiteral("continueButton")), Qt::LeftButton);
        // The file is compared only after the login screen has appeared. Checked straight after
        // the click, it could look untouched merely because the step that would store the company
        // hadn't run yet.
        QVERIFY(waitUntil([&] { return qobject_cast<LoginScreen*>(navigator.currentScreen()) != nullptr; }));
        QCOMPARE(readAll(RememberedCompanies::defaultFilePath()), before);
    }

    void problemsNameTheFileAndKey()
    {
        // One known key with a bad value and one misspelt key: the first closes update checks, the
        // second leaves company entry open, as the last two checks show.
        const QString folder = organisationFolder("[policy]\nupdate_check=nope\ncompany_entri=false\n", false);
        const Organisation organisation = Organisation::read(folder);
        const std::string file = QDir(folder).filePath(QStringLiteral("policy.ini")).toStdString();
        QVERIFY(organisation.hasPolicyFile());
        // The extra parentheses keep the commas inside the vector from being read as further macro
        // arguments; braces alone don't protect them.
        QCOMPARE(organisation.problems(),
                 (std::vector<std::string>{
                     "CORVANE ONE: " + file + ": update_check: the value (\"nope\") is not true or false; false applies.",
                     "CORVANE ONE: " + file + ": unknown key \"company_entri\" is ignored."}));
        QVERIFY(!organisation.policy().updateCheck);
        QVERIFY(organisation.policy().companyEntry);
    }

    void aPolicyFileThatCannotBeReadClosesEverything()
    {
        // A folder where the file should be: it exists, and cannot be read as a file.
        const QString folder = organisationFolder(QByteArray(), false);
        QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("policy.ini"))));
        const Organisation organisation = Organisation::read(folder);
        // A policy file that exists but can't be read still counts as present. Treating it as
        // absent would give the open defaults instead of the restrictive values.
        QVERIFY(organisation.hasPolicyFile());
        QCOMPARE(organisation.policy(), OrganisationPolicy::restrictive());
        QCOMPARE(organisation.problems().size(), 1u);
    }

    // requests is the exact number the fake server must have received. No policy file behaves like
    // update_check=true.
    void updateCheckRequests_data()
    {
        QTest::addColumn<QByteArray>("policy");
        QTest::addColumn<int>("requests");
        QTest::newRow("check off") << QByteArray("[policy]\nupdate_check=false\n") << 0;
        QTest::newRow("check on") << QByteArray("[policy]\nupdate_check=true\n") << 1;
        QTest::newRow("no policy file") << QByteArray() << 1;
    }

    void updateCheckRequests()
    {
        QFETCH(QByteArray, policy);
        QFETCH(int, requests);
        test::FakeCompanyServer server;
        server.serveHost(QString::fromStdString(UpdateSecurityPolicy::updateServerHost()));
        // The 404 gives the check an answer to finish with, so the wait below doesn't depend on a
        // real manifest.
        server.route("GET", "/v1/windows-x64/manifest.json", test::FakeResponse::json(404, "{}"));
        // Set up before the app and destroyed after it, as locals go in reverse order, so the
        // proxy settings hold for the app's whole life.
        test::ProxyEnvironment proxy(server.proxyUrl());

        CorvaneOneApp app(Organisation::read(organisationFolder(policy, false)));
        UpdateHost* host = app.updateHost();
        // Attached before the window is shown, so a check started by the first frame is recorded.
        QSignalSpy stateChanges(host, &UpdateHost::stateChanged);
        // Two turns after the window's first frame: the host's own start after that frame has run by then.
        bool settled = false;
        runAfterWindowFirstFrame(*host, [&settled] {
            // A queued call runs in a later turn of the event loop, behind the events already
            // posted to the application, which gives the second of the two turns.
            QMetaObject::invokeMethod(qApp, [&settled] { settled = true; }, Qt::QueuedConnection);
        });
        app.resize(1200, 800);
        app.show();
        QVERIFY(waitUntil([&] { return settled; }));
        // A count of zero could also mean that a request is merely late. That no state change
        // happened and the status is still idle shows that no check was begun.
        if (requests == 0) {
            // No check began, so nothing can be sent.
            QCOMPARE(stateChanges.count(), 0);
            QCOMPARE(host->currentState().status, UpdateStatus::idle);
        } else {
            // Ends on any status other than checking, idle included, so it relies on the check
            // having begun by the time settled is true.
            QVERIFY(waitUntil([&] { return host->currentState().status != UpdateStatus::checking; }, std::chrono::seconds(20)));
        }
        // Compared for equality, so with checks on a second request fails the test just as a
        // missing one does.
        QCOMPARE(server.requests().size(), requests);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp needs its generated code in the same translation
// unit.
QTEST_MAIN(PolicyScreensTest)
#include "tst_policy_screens.moc"
