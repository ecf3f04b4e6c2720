#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/text_field.h"
#include "core/ui/widgets/title_bar.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/remembered_company_row.h"
#include "features/start/presentation/start_screen.h"
#include "features/start/presentation/start_state.h"
#include "features/start/presentation/start_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

using namespace corvane;

namespace {

constexpr auto validAddress = "https://erp.acme.test/api/v1/";
constexpr auto validId = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b";

struct Form {
    QString address;
    QString id;
    QString name;
};

void fillAndContinue(StartScreen* screen, const Form& form)
{
    screen->findChild<TextField*>(QStringLiteral("companyAddressField"))->setText(form.address);
    screen->findChild<TextField*>(QStringLiteral("companyIdField"))->setText(form.id);
    screen->findChild<TextField*>(QStringLiteral("companyNameField"))->setText(form.name);
    QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("continueButton")), Qt::LeftButton);
}

const CompanyConnection acmeHq{validAddress, CompanyLaunchMode::webErp, validId, "Acme HQ"};
const CompanyConnection beta{"https://erp.beta.test/api/v1/", CompanyLaunchMode::webErp,
                             "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee", "Beta"};
const CompanyConnection betaGroup{beta.apiBaseUrl, beta.launchMode, beta.companyId, "Beta Group"};
const CompanyConnection gammaCo{"https://erp.gamma.test/api/v1/", CompanyLaunchMode::webErp,
                                "11111111-2222-3333-4444-555555555555", "Gamma"};
const CompanyConnection delta{"https://erp.delta.test/api/v1/", CompanyLaunchMode::webErp,
                              "99999999-8888-7777-6666-555555555555", "Delta"};

// A list as an administrator writes it by hand.
QByteArray companiesIni(const std::vector<CompanyConnection>& companies)
{
    QByteArray text = "[companies]\n";
    for (std::size_t i = 0; i < companies.size(); ++i) {
        const QByteArray index = QByteArray::number(i + 1) + '\\';
        text += index + "api_base_url=" + companies[i].apiBaseUrl.c_str() + "\n";
        text += index + "company_id=" + companies[i].companyId.c_str() + "\n";
        text += index + "company_name=" + companies[i].companyName.c_str() + "\n";
        text += index + "launch_mode=web_erp\n";
    }
    return text + "size=" + QByteArray::number(companies.size()) + "\n";
}

// The organisation's list inside a configuration folder, where the program looks for it.
void writeProvided(const QString& configFolder, const QByteArray& text)
{
    const QString folder = QDir(configFolder).filePath(QStringLiteral("corvane/corvane-one"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(QStringLiteral("companies.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The rows top to bottom as the user meets them: what each opens, its mark, whether it can be forgotten.
QStringList describeRows(StartScreen* screen)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto rows = screen->findChildren<RememberedCompanyRow*>();
    const auto top = [screen](QWidget* row) { return row->mapTo(screen, QPoint()).y(); };
    std::sort(rows.begin(), rows.end(), [&](QWidget* a, QWidget* b) { return top(a) < top(b); });
    QStringList described;
    for (RememberedCompanyRow* row : rows) {
        QString text = row->openButton()->accessibleName();
        if (!row->openButton()->accessibleDescription().isEmpty())
            text += QStringLiteral(" (%1)").arg(row->openButton()->accessibleDescription());
        if (row->forgetButton() || !row->findChildren<IconButton*>().isEmpty())
            text += QStringLiteral(", can be forgotten");
        described << text;
    }
    return described;
}

QString providedRow(const CompanyConnection& company)
{
    return QStringLiteral("Open %1 (Provided by your organisation)").arg(QString::fromStdString(company.companyName));
}

QString rememberedRow(const CompanyConnection& company)
{
    // Described by its host alone, as a screen reader reads it after the name.
    const QString host = QUrl(QString::fromStdString(company.apiBaseUrl)).host();
    return QStringLiteral("Open %1 (%2), can be forgotten").arg(QString::fromStdString(company.companyName), host);
}

} // namespace

class TestStartScreen : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString storePath_;
    AppRoutes routes_;
    Navigator* navigator_ = nullptr;

    StartScreen* openStart(const QString& path)
    {
        auto* screen = new StartScreen(RememberedCompanies(path));
        navigator_->removeAllAndPush(screen);
        return screen;
    }

    // Configuration folders of this run: the user's own, none with a list, and three with one.
    QString folder(const QString& name) const { return dir_.filePath(name); }

    void setSystemFolders(const QStringList& folders)
    {
        qputenv("XDG_CONFIG_DIRS", folders.join(QLatin1Char(':')).toUtf8());
    }

private slots:
    void initTestCase()
    {
        // The program's names: the application's is the desktop entry's id, which the folder of
        // its list does not follow, so that users keep their list from earlier versions.
        QCoreApplication::setOrganizationName(QStringLiteral("corvane"));
        QCoreApplication::setApplicationName(QStringLiteral("one.corvane.corvane_one"));
        qputenv("XDG_CONFIG_HOME", folder(QStringLiteral("home")).toUtf8());
        QCOMPARE(RememberedCompanies::defaultFilePath(), folder(QStringLiteral("home/corvane/corvane-one/companies.ini")));
        QVERIFY(QDir().mkpath(folder(QStringLiteral("empty"))));
        // Beside a valid company: a damaged one, and one the user remembers under another name.
        CompanyConnection damaged = gammaCo;
        damaged.apiBaseUrl = "http://erp.gamma.test/api/v1/";
        writeProvided(folder(QStringLiteral("first")), companiesIni({acmeHq, damaged, betaGroup}));
        writeProvided(folder(QStringLiteral("second")), companiesIni({delta}));
        // Found only by a reader that takes a relative entry from the working folder.
        writeProvided(folder(QStringLiteral("relative")), companiesIni({acmeHq}));
    }

    void init()
    {
        setSystemFolders({folder(QStringLiteral("empty"))});
        storePath_ = dir_.filePath(QStringLiteral("companies-%1.ini").arg(QTest::currentTestFunction()));
        navigator_ = new Navigator(routes_);
        navigator_->resize(1280, 800);
        navigator_->show();
    }

    void cleanup()
    {
        delete navigator_;
        navigator_ = nullptr;
    }

    void rejectedAddressShowsTheMessageAndOpensNothing()
    {
        StartScreen* start = openStart(storePath_);
        fillAndContinue(start, {QStringLiteral("https://erp.acme.test:8443/api/v1/"), QString::fromUtf8(validId),
                                QStringLiteral("Acme")});
        QCOMPARE(start->findChild<TextField*>(QStringLiteral("companyAddressField"))->errorText(),
                 QStringLiteral("Invalid licensed company address."));
        QCOMPARE(navigator_->currentScreen(), start);
        QVERIFY(start->isShown());
        QVERIFY(RememberedCompanies(storePath_).load().empty());
        // The typed text stays for the user to correct.
        QCOMPARE(start->findChild<TextField*>(QStringLiteral("companyAddressField"))->text(),
                 QStringLiteral("https://erp.acme.test:8443/api/v1/"));
    }

    void badIdIsExplainedBesideItsField()
    {
        StartScreen* start = openStart(storePath_);
        fillAndContinue(start, {QString::fromUtf8(validAddress), QStringLiteral("acme"), QString()});
        QCOMPARE(start->findChild<TextField*>(QStringLiteral("companyIdField"))->errorText().toStdString(),
                 std::string(CompanyForm::idNotAUuid));
        QCOMPARE(start->findChild<TextField*>(QStringLiteral("companyNameField"))->errorText().toStdString(),
                 std::string(CompanyForm::nameRequired));
        QVERIFY(start->findChild<TextField*>(QStringLiteral("companyAddressField"))->errorText().isEmpty());
        QCOMPARE(navigator_->currentScreen(), start);
    }

    void validCompanyOpensSignInWithItsNameAsTitle()
    {
        StartScreen* start = openStart(storePath_);
        fillAndContinue(start, {QString::fromUtf8(validAddress), QString::fromUtf8(validId), QStringLiteral(" Acme Trading ")});
        auto* login = qobject_cast<LoginScreen*>(navigator_->currentScreen());
        QVERIFY(login);
        QVERIFY(!start->isShown());
        QVERIFY(login->connection());
        QCOMPARE(login->connection()->companyName, "Acme Trading");
        QCOMPARE(login->connection()->companyId, validId);
        QVERIFY(login->titleBar());
        QCOMPARE(login->titleBar()->title(), QStringLiteral("Acme Trading"));
        QCOMPARE(login->changeCompanyButton()->toolTip(), QStringLiteral("Change company"));
    }

    void withoutACompanyTheSignInHasNoTitleBar()
    {
        StartScreen* start = openStart(storePath_);
        QTest::mouseClick(start->findChild<QWidget*>(QStringLiteral("continueWithoutCompanyButton")), Qt::LeftButton);
        auto* login = qobject_cast<LoginScreen*>(navigator_->currentScreen());
        QVERIFY(login);
        QVERIFY(!login->connection());
        QVERIFY(!login->titleBar());
        QVERIFY(RememberedCompanies(storePath_).load().empty());
    }

    void rememberedCompanyIsOfferedNextTimeAndCanBeForgotten()
    {
        fillAndContinue(openStart(storePath_), {QString::fromUtf8(validAddress), QString::fromUtf8(validId), QStringLiteral("Acme")});
        QFile stored(storePath_);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray written = stored.readAll();
        QVERIFY(written.contains(validId));
        QVERIFY(!written.toLower().contains("password"));

        // Next start: one click on the row opens the company.
        StartScreen* next = openStart(storePath_);
        auto rows = next->findChildren<RememberedCompanyRow*>();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->openButton()->accessibleName(), QStringLiteral("Open Acme"));
        QTest::mouseClick(rows.first()->openButton(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(qobject_cast<LoginScreen*>(navigator_->currentScreen()));
        QCOMPARE(qobject_cast<LoginScreen*>(navigator_->currentScreen())->connection()->apiBaseUrl, validAddress);

        // And forgetting it removes it from the screen and the store.
        StartScreen* third = openStart(storePath_);
        rows = third->findChildren<RememberedCompanyRow*>();
        QCOMPARE(rows.size(), 1);
        QTest::mouseClick(rows.first()->forgetButton(), Qt::LeftButton);
        QTRY_COMPARE(third->findChildren<RememberedCompanyRow*>().size(), 0);
        QCOMPARE(navigator_->currentScreen(), third);
        QVERIFY(RememberedCompanies(storePath_).load().empty());
    }

    // Forgetting from the keyboard is one key away from a row: it says so, and Undo (which takes the
    // focus) puts the company back in its place, on the screen and in the store.
    void forgottenCompanyCanBeUndoneInItsPlace()
    {
        RememberedCompanies store(storePath_);
        for (const CompanyConnection& company : {gammaCo, beta, acmeHq})
            QVERIFY(store.remember(company));
        StartScreen* start = openStart(storePath_);
        const auto names = [start] {
            QStringList shown;
            for (const RememberedCompanyRow* row : start->findChildren<RememberedCompanyRow*>())
                shown << row->openButton()->accessibleName();
            return shown;
        };
        const QStringList before{QStringLiteral("Open Acme HQ"), QStringLiteral("Open Beta"), QStringLiteral("Open Gamma")};
        QCOMPARE(names(), before);

        IconButton* forget = start->findChildren<RememberedCompanyRow*>().at(1)->forgetButton();
        forget->setFocus();
        QTest::keyClick(forget, Qt::Key_Space);
        QTRY_COMPARE(names(), (QStringList{QStringLiteral("Open Acme HQ"), QStringLiteral("Open Gamma")}));
        QCOMPARE(store.load().size(), std::size_t(2));
        auto* undo = start->findChild<QAbstractButton*>(QStringLiteral("undoForgetButton"));
        QVERIFY(undo && undo->isVisible());
        QCOMPARE(undo->text(), QStringLiteral("Undo"));
        QCOMPARE(undo->parentWidget()->accessibleName(), QStringLiteral("Beta forgotten"));
        QVERIFY(undo->hasFocus());

        QTest::keyClick(undo, Qt::Key_Space);
        QTRY_COMPARE(names(), before);
        QVERIFY(!undo->isVisible());
        const auto stored = store.load();
        QCOMPARE(stored.size(), std::size_t(3));
        QCOMPARE(stored[1].companyName, beta.companyName);
    }

    // A row holds its Open and Forget buttons side by side, for a screen reader too (Forget is no
    // part of Open): Open covers the row, Forget stands above it at its end; the row draws the
    // focus of its Open button.
    void rowHoldsOpenAndForgetSideBySide()
    {
        QVERIFY(RememberedCompanies(storePath_).remember(beta));
        StartScreen* start = openStart(storePath_);
        QVERIFY(QTest::qWaitForWindowActive(navigator_));
        RememberedCompanyRow* row = start->findChild<RememberedCompanyRow*>();
        QVERIFY(row);
        QAbstractButton* open = row->openButton();
        IconButton* forget = row->forgetButton();
        QCOMPARE(open->geometry(), row->rect());
        QCOMPARE(row->childAt(forget->geometry().center()), forget);

        QAccessibleInterface* openNode = QAccessible::queryAccessibleInterface(open);
        QAccessibleInterface* forgetNode = QAccessible::queryAccessibleInterface(forget);
        QCOMPARE(openNode->childCount(), 0);
        QCOMPARE(forgetNode->parent()->object(), row);
        QCOMPARE(openNode->parent()->object(), row);
        QVERIFY(!QAccessible::queryAccessibleInterface(row)->state().focusable);

        const QImage unfocused = row->grab().toImage();
        open->setFocus(Qt::TabFocusReason);
        QVERIFY(open->hasFocus());
        QVERIFY(row->grab().toImage() != unfocused);

        // The pointer on Forget is still on the row: its ground stays lit, as over the rest of it.
        const QPoint ground(row->width() / 2, 6);
        const auto groundWithPointerAt = [&](QWidget* widget, QPoint at) {
            QTest::mouseMove(widget, at);
            return row->grab().toImage().pixelColor(ground);
        };
        const QColor off = groundWithPointerAt(navigator_, QPoint(2, 2));
        const QColor onRow = groundWithPointerAt(open, QPoint(20, 20));
        QVERIFY(onRow != off);
        QCOMPARE(groundWithPointerAt(forget, forget->rect().center()), onRow);
    }

    void mostRecentCompanyComesFirstWithoutDuplicates()
    {
        RememberedCompanies store(storePath_);
        const CompanyConnection acme{validAddress, CompanyLaunchMode::webErp, validId, "Acme"};
        const CompanyConnection beta{"https://erp.beta.test/api/v1/", CompanyLaunchMode::webErp,
                                     "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee", "Beta"};
        QVERIFY(store.remember(acme));
        QVERIFY(store.remember(beta));
        QVERIFY(store.remember(acme));
        const auto companies = store.load();
        QCOMPARE(companies.size(), 2u);
        QCOMPARE(companies[0].companyName, "Acme");
        QCOMPARE(companies[1].companyName, "Beta");
    }

    void damagedEntriesAreSkippedAndTheRestIsKept()
    {
        QFile file(storePath_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[companies]\n"
                   "1\\api_base_url=http://evil.test/api/v1/\n1\\company_id=3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b\n"
                   "1\\company_name=Evil\n1\\launch_mode=web_erp\n"
                   "2\\api_base_url=https://erp.acme.test/api/v1/\n2\\company_id=3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b\n"
                   "2\\company_name=Acme\n2\\launch_mode=web_erp\n"
                   "3\\api_base_url=https://erp.beta.test/api/v1/\n3\\company_id=not-a-uuid\n"
                   "3\\company_name=Beta\n3\\launch_mode=web_erp\n"
                   "size=3\n");
        file.close();
        StartScreen* start = openStart(storePath_);
        const auto rows = start->findChildren<RememberedCompanyRow*>();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->openButton()->accessibleName(), QStringLiteral("Open Acme"));
    }

    void organisationCompaniesComeFirstAndCannotBeForgotten_data()
    {
        QTest::addColumn<QStringList>("systemFolders");
        QTest::addColumn<bool>("userListInItsFolder");
        QTest::addColumn<QStringList>("rows");

        const QString empty = folder(QStringLiteral("empty"));
        const QString first = folder(QStringLiteral("first"));
        const QString second = folder(QStringLiteral("second"));
        const QStringList userRows{rememberedRow(beta), rememberedRow(gammaCo)};

        QTest::newRow("no list anywhere: the screen as before") << QStringList{empty} << false << userRows;
        QTest::newRow("the user's own folder holds no organisation's list")
            << QStringList{empty} << true << userRows;
        QTest::newRow("provided first; damaged skipped; one the user remembers shown once, as provided")
            << QStringList{first} << false
            << QStringList{providedRow(acmeHq), providedRow(betaGroup), rememberedRow(gammaCo)};
        QTest::newRow("the first folder holding a list wins")
            << QStringList{empty, second, first} << false
            << QStringList{providedRow(delta), rememberedRow(beta), rememberedRow(gammaCo)};
        QTest::newRow("a relative folder is ignored")
            << QStringList{QStringLiteral("relative"), second} << false
            << QStringList{providedRow(delta), rememberedRow(beta), rememberedRow(gammaCo)};
    }

    void organisationCompaniesComeFirstAndCannotBeForgotten()
    {
        QFETCH(QStringList, systemFolders);
        QFETCH(bool, userListInItsFolder);
        QFETCH(QStringList, rows);

        const QString userList = userListInItsFolder ? RememberedCompanies::defaultFilePath() : storePath_;
        QFile::remove(userList);
        RememberedCompanies store(userList);
        QVERIFY(store.remember(gammaCo));
        QVERIFY(store.remember(beta));
        setSystemFolders(systemFolders);
        const QString workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        StartScreen* start = openStart(userList);
        QDir::setCurrent(workingFolder);
        QFile::remove(RememberedCompanies::defaultFilePath());

        QCOMPARE(describeRows(start), rows);
    }

    void eachSkippedEntryIsNamedWithItsReason_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QStringList>("skipped");

        const QByteArray acme = "1\\api_base_url=https://erp.acme.test/api/v1/\n1\\company_id=" + QByteArray(validId)
                                + "\n1\\company_name=Acme HQ\n1\\launch_mode=web_erp\n";
        QTest::newRow("all usable: nothing told") << acme + "size=1\n" << QStringList{};
        QTest::newRow("plain http")
            << "1\\api_base_url=http://erp.acme.test/api/v1/\n1\\company_id=" + QByteArray(validId)
                   + "\n1\\company_name=Acme\n1\\launch_mode=web_erp\nsize=1\n"
            << QStringList{QStringLiteral("entry 1 is skipped: api_base_url: Invalid licensed company address.")};
        QTest::newRow("no id, an unknown launch mode")
            << acme + "2\\api_base_url=https://erp.beta.test/api/v1/\n2\\company_name=Beta\n2\\launch_mode=native\nsize=2\n"
            << QStringList{QStringLiteral("entry 2 is skipped: launch_mode is not web_erp; company_id: Enter the company ID.")};
        QTest::newRow("an id in capitals")
            << "1\\api_base_url=https://erp.acme.test/api/v1/\n1\\company_id=" + QByteArray(validId).toUpper()
                   + "\n1\\company_name=Acme\n1\\launch_mode=web_erp\nsize=1\n"
            << QStringList{QStringLiteral("entry 1 is skipped: company_id must be in lower case")};
        QTest::newRow("a company twice")
            << acme + "2\\api_base_url=https://erp.acme.test/api/v1/\n2\\company_id=" + QByteArray(validId)
                   + "\n2\\company_name=Acme again\n2\\launch_mode=web_erp\nsize=2\n"
            << QStringList{QStringLiteral("entry 2 is skipped: the same company as entry 1")};
        QTest::newRow("a name too long, after a bad entry")
            << "1\\company_name=x\n2\\api_base_url=https://erp.acme.test/api/v1/\n2\\company_id=" + QByteArray(validId)
                   + "\n2\\company_name=" + QByteArray(121, 'n') + "\n2\\launch_mode=web_erp\nsize=2\n"
            << QStringList{QStringLiteral("entry 1 is skipped: launch_mode is not web_erp; api_base_url: Enter your company's sign-in address.; company_id: Enter the company ID."),
                           QStringLiteral("entry 2 is skipped: company_name: The company name can be at most 120 characters.")};
    }

    void eachSkippedEntryIsNamedWithItsReason()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QStringList, skipped);
        const QString configFolder = folder(QStringLiteral("reasons-%1").arg(QTest::currentDataTag()));
        writeProvided(configFolder, "[companies]\n" + entries);
        setSystemFolders({configFolder});
        const QString prefix =
            QStringLiteral("CORVANE ONE: %1/corvane/corvane-one/companies.ini: ").arg(QDir(configFolder).absolutePath());
        QStringList told;
        for (const std::string& line : RememberedCompanies::readProvided().skipped)
            told << QString::fromStdString(line).remove(prefix);
        QCOMPARE(told, skipped);
    }

    // Standard error as the session's journal gets it, over two visits of the start screen.
    void aSkippedEntryIsToldOncePerStart()
    {
        const QString configFolder = folder(QStringLiteral("told-once"));
        CompanyConnection damaged = delta;
        damaged.companyId = "not-a-uuid";
        writeProvided(configFolder, companiesIni({acmeHq, damaged}));
        setSystemFolders({configFolder});

        QTemporaryFile capture;
        QVERIFY(capture.open());
        std::fflush(stderr);
        const int savedError = ::dup(STDERR_FILENO);
        ::dup2(capture.handle(), STDERR_FILENO);
        openStart(storePath_);
        const QStringList rows = describeRows(openStart(storePath_));
        std::fflush(stderr);
        ::dup2(savedError, STDERR_FILENO);
        ::close(savedError);

        QCOMPARE(rows, QStringList{providedRow(acmeHq)});
        capture.seek(0);
        const QString expected = QStringLiteral(
            "CORVANE ONE: %1/corvane/corvane-one/companies.ini: entry 2 is skipped: company_id: The company ID is a "
            "UUID such as 123e4567-e89b-12d3-a456-426614174000.\n").arg(QDir(configFolder).absolutePath());
        QCOMPARE(QString::fromUtf8(capture.readAll()), expected);
    }

    void choosingAProvidedCompanyOpensItAndWritesNoList()
    {
        QFile systemFile(folder(QStringLiteral("first/corvane/corvane-one/companies.ini")));
        QVERIFY(systemFile.open(QIODevice::ReadOnly));
        const QByteArray before = systemFile.readAll();
        systemFile.close();
        RememberedCompanies store(storePath_);
        QVERIFY(store.remember(gammaCo));
        setSystemFolders({folder(QStringLiteral("first"))});

        StartScreen* start = openStart(storePath_);
        const auto rows = start->findChildren<RememberedCompanyRow*>();
        const auto acmeRow = std::find_if(rows.begin(), rows.end(), [](const RememberedCompanyRow* row) {
            return row->openButton()->accessibleName() == QStringLiteral("Open Acme HQ");
        });
        QVERIFY(acmeRow != rows.end());
        QTest::mouseClick((*acmeRow)->openButton(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(qobject_cast<LoginScreen*>(navigator_->currentScreen()));
        QCOMPARE(*qobject_cast<LoginScreen*>(navigator_->currentScreen())->connection(), acmeHq);

        // The organisation offers it at every start: it takes no room in the user's list.
        const auto remembered = RememberedCompanies(storePath_).load();
        QCOMPARE(remembered.size(), 1u);
        QCOMPARE(remembered.front(), gammaCo);
        QVERIFY(systemFile.open(QIODevice::ReadOnly));
        QCOMPARE(systemFile.readAll(), before);
    }

    void aListThatCannotBeWrittenGivesANoticeAndStillYieldsTheConnection()
    {
        // A file where the folder should be: the list cannot be stored.
        const QString blocker = dir_.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        StartScreen* start = openStart(blocker + QStringLiteral("/companies.ini"));
        StartState* state = start->state();
        const auto connection = state->submit({validAddress, validId, "Acme"});
        QVERIFY(connection);
        QCOMPARE(state->notice(), QString::fromUtf8(corvane::StartTexts::rememberFailed));
    }
};

QTEST_MAIN(TestStartScreen)
#include "tst_start_screen.moc"
