#include "app/corvane_one_app.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/text_field.h"
#include "core/ui/widgets/title_bar.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/start/presentation/start_screen.h"
#include "features/update/presentation/update_host.h"

#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>

using namespace corvane;

class TestCorvaneOneApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rootSetsLocaleAndStartsAtTheStart()
    {
        CorvaneOneApp root;
        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        QCOMPARE(QString::fromUtf8(CorvaneOneApp::title), QStringLiteral("CORVANE ONE"));
        QVERIFY(qobject_cast<StartScreen*>(root.navigator()->currentScreen()));
        QCOMPARE(root.updateHost()->child(), root.navigator());
    }

    void oneUpdateHostEnclosesEveryScreenThroughNavigation()
    {
        CorvaneOneApp root;
        root.resize(1280, 800);
        root.show();
        const QPointer<UpdateHost> host = root.updateHost();
        Navigator* navigator = root.navigator();
        QVERIFY(navigator->parentWidget() == host || host->isAncestorOf(navigator));

        auto* start = qobject_cast<StartScreen*>(navigator->currentScreen());
        QVERIFY(start);
        start->findChild<TextField*>(QStringLiteral("companyAddressField"))->setText(QStringLiteral("https://erp.acme.test/api/v1/"));
        start->findChild<TextField*>(QStringLiteral("companyIdField"))->setText(QStringLiteral("3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b"));
        start->findChild<TextField*>(QStringLiteral("companyNameField"))->setText(QStringLiteral("Acme Trading"));
        QTest::mouseClick(start->findChild<QWidget*>(QStringLiteral("continueButton")), Qt::LeftButton);

        auto* login = qobject_cast<LoginScreen*>(navigator->currentScreen());
        QVERIFY(login);
        QCOMPARE(navigator->depth(), 1);
        QCOMPARE(root.updateHost(), host.data());
        QVERIFY(host->isAncestorOf(login));

        QTest::mouseClick(login->changeCompanyButton(), Qt::LeftButton);
        auto* again = qobject_cast<StartScreen*>(navigator->currentScreen());
        QVERIFY(again);
        QVERIFY(again != start);
        QCOMPARE(navigator->depth(), 1);
        QVERIFY(host);
        QCOMPARE(root.updateHost(), host.data());
        QVERIFY(host->isAncestorOf(again));
    }

    void hostWithoutNavigatorEnclosesAnEmptyBox()
    {
        UpdateHost host(nullptr);
        QVERIFY(host.child());
        QCOMPARE(host.child()->size(), QSize(0, 0));
    }
};

QTEST_MAIN(TestCorvaneOneApp)
#include "tst_corvane_one_app.moc"
