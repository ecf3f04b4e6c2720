#include "app/app_routes.h"
#include "core/platform/plugin_channel.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/title_bar.h"
#include "features/update/presentation/update_center_screen.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace corvane;

namespace {

const QString loading = QStringLiteral("Loading...");

// The texts the user sees, from the top of the screen down.
QStringList shownTexts(const QWidget& screen)
{
    QList<QLabel*> labels = screen.findChildren<QLabel*>();
    labels.removeIf([](const QLabel* label) { return !label->isVisible(); });
    const auto top = [&screen](const QLabel* label) { return label->mapTo(&screen, QPoint(0, 0)).y(); };
    std::sort(labels.begin(), labels.end(), [&](const QLabel* a, const QLabel* b) { return top(a) < top(b); });
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

QLabel* labelShowing(const QWidget& screen, const QString& text)
{
    const auto labels = screen.findChildren<QLabel*>();
    const auto found = std::find_if(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == text; });
    return found == labels.end() ? nullptr : *found;
}

// The package information as the program's plug-in publishes it; an invalid value withdraws it.
void publishPackageInfo(const QVariant& version, const QVariant& buildNumber)
{
    PluginChannel::publish(PluginChannel::packageInfo, "version", version);
    PluginChannel::publish(PluginChannel::packageInfo, "buildNumber", buildNumber);
}

} // namespace

class TestUpdateCenterScreen : public QObject {
    Q_OBJECT
private:
    AppRoutes routes_;
    Navigator* navigator_ = nullptr;
    Screen* below_ = nullptr;
    int providerCalls_ = 0;

    // Opens the update center above another screen, as the navigation shell does.
    UpdateCenterScreen* open(PackageInfoProvider provider)
    {
        auto* screen = new UpdateCenterScreen([this, provider = std::move(provider)] {
            ++providerCalls_;
            return provider();
        });
        navigator_->push(screen);
        return screen;
    }

    [[nodiscard]] bool versionShown(const UpdateCenterScreen* screen) const
    {
        return test::waitUntil([&] { return screen->installedVersionLabel() != loading; });
    }

private slots:
    void init()
    {
        providerCalls_ = 0;
        navigator_ = new Navigator(routes_);
        navigator_->resize(1280, 800);
        below_ = new Screen;
        navigator_->push(below_);
        navigator_->show();
    }

    void cleanup()
    {
        delete navigator_;
        navigator_ = nullptr;
    }

    void showsLoadingUntilTheInstalledVersionArrives_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("buildNumber");
        QTest::addColumn<bool>("providerFails");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version and build") << "1.4.2" << "37" << false << "1.4.2+37";
        QTest::newRow("texts trimmed") << " 1.4.2\t" << " 37\n" << false << "1.4.2+37";
        QTest::newRow("no build number") << "1.4.2" << "" << false << "1.4.2";
        QTest::newRow("blank build number") << "1.4.2" << "  " << false << "1.4.2";
        QTest::newRow("no version reported") << "" << "37" << false << "Unavailable";
        QTest::newRow("provider fails") << "1.4.2" << "37" << true << "Unavailable";
    }

    void showsLoadingUntilTheInstalledVersionArrives()
    {
        QFETCH(QString, version);
        QFETCH(QString, buildNumber);
        QFETCH(bool, providerFails);
        QFETCH(QString, expected);

        UpdateCenterScreen* screen = open([&]() -> PackageInfo {
            if (providerFails)
                throw std::runtime_error("no package information");
            return {version, buildNumber};
        });
        QCOMPARE(screen->installedVersionLabel(), loading);
        QVERIFY(labelShowing(*screen, QStringLiteral("CORVANE ONE Loading...")));
        QCOMPARE(providerCalls_, 0);

        QVERIFY(versionShown(screen));
        QCOMPARE(screen->installedVersionLabel(), expected);
        QVERIFY(labelShowing(*screen, QStringLiteral("CORVANE ONE ") + expected));
        QCOMPARE(providerCalls_, 1);
    }

    void showsItsTextsCentredOneBelowTheOther()
    {
        UpdateCenterScreen* screen = open([] { return PackageInfo{"1.4.2", "37"}; });
        QVERIFY(versionShown(screen));

#ifdef Q_OS_MACOS
        const QString platform = QStringLiteral("macOS preview");
#else
        const QString platform = QStringLiteral("Linux preview");
#endif
        const QStringList expected{QStringLiteral("System Update"), QStringLiteral("CORVANE ONE 1.4.2+37"), platform,
                                   UpdateCenterScreen::noticeLine(CORVANE_APT_REPOSITORY_REGISTERED)};
        QCOMPARE(shownTexts(*screen), expected);
        QCOMPARE(UpdateCenterScreen::platformLine(), platform);

        // A gap of 12 between the version and the platform line, none below that; the block is
        // centred in the body under the title bar.
        const auto area = [screen](const QString& text) {
            const QLabel* label = labelShowing(*screen, text);
            return QRect(label->mapTo(screen, QPoint(0, 0)), label->size());
        };
        const QRect version = area(expected[1]);
        const QRect platformLine = area(expected[2]);
        const QRect notice = area(expected[3]);
        QCOMPARE(platformLine.top() - version.bottom() - 1, 12);
        QCOMPARE(notice.top(), platformLine.bottom() + 1);
        for (const QRect& line : {version, platformLine, notice})
            QVERIFY2(qAbs(line.center().x() - screen->width() / 2) <= 1, qPrintable(QString::number(line.center().x())));
        const int bodyTop = screen->findChild<TitleBar*>()->geometry().bottom() + 1;
        const int blockMiddle = (version.top() + notice.bottom() + 1) / 2;
        QVERIFY2(qAbs(blockMiddle - (bodyTop + screen->height()) / 2) <= 1, qPrintable(QString::number(blockMiddle)));

        // No control but the way back.
        const auto buttons = screen->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->accessibleName(), QStringLiteral("Back"));
    }

    void theNoticeNamesWhatUpdatesThisInstallation_data()
    {
        QTest::addColumn<bool>("aptRepositoryRegistered");
        QTest::addColumn<QString>("expected");
#ifdef Q_OS_MACOS
        const QString registered = QStringLiteral("Automatic updates are not available.");
#else
        const QString registered = QStringLiteral("Updates are installed by your system's software updates.");
#endif
        QTest::newRow("package registers the repository") << true << registered;
        QTest::newRow("no repository") << false << QStringLiteral("Automatic updates are not available.");
    }

    void theNoticeNamesWhatUpdatesThisInstallation()
    {
        QFETCH(bool, aptRepositoryRegistered);
        QFETCH(QString, expected);
        QCOMPARE(UpdateCenterScreen::noticeLine(aptRepositoryRegistered), expected);
    }

    void closingBeforeTheVersionArrivesChangesNothing_data()
    {
        QTest::addColumn<bool>("closedByProvider");
        QTest::newRow("closed before the first frame") << false;
        QTest::newRow("closed while the provider answers") << true;
    }

    void closingBeforeTheVersionArrivesChangesNothing()
    {
        QFETCH(bool, closedByProvider);
        UpdateCenterScreen* screen = open([&] {
            if (closedByProvider)
                navigator_->pop();
            return PackageInfo{"1.4.2", "37"};
        });
        const QPointer<UpdateCenterScreen> alive(screen);
        if (!closedByProvider)
            navigator_->pop();

        // Runs the start after the first frame, but not the deletion of the closed screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QVERIFY(alive);
        QCOMPARE(screen->installedVersionLabel(), loading);
        QCOMPARE(providerCalls_, closedByProvider ? 1 : 0);
        QCOMPARE(navigator_->currentScreen(), below_);
    }

    void backButtonClosesIt()
    {
        UpdateCenterScreen* screen = open([] { return PackageInfo{"1.4.2", "37"}; });
        auto* back = screen->findChild<TitleBar*>()->findChild<IconButton*>();
        QVERIFY(back && back->isVisible());
        QCOMPARE(back->iconSymbol(), Icon::arrowBack);
        QCOMPARE(back->accessibleName(), QStringLiteral("Back"));

        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(navigator_->currentScreen(), below_);
        QCOMPARE(navigator_->depth(), 1);
        QVERIFY(!screen->isShown());
    }

    void backKeysCloseIt_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("fromBackButton");
        QTest::addColumn<bool>("closes");
        QTest::newRow("escape") << QKeySequence(Qt::Key_Escape) << false << true;
        QTest::newRow("escape on the back button") << QKeySequence(Qt::Key_Escape) << true << true;
        QTest::newRow("back key") << QKeySequence(Qt::Key_Back) << false << true;
        QTest::newRow("platform back") << QKeySequence(QKeySequence::Back) << false << true;
        QTest::newRow("another key") << QKeySequence(Qt::Key_Return) << false << false;
    }

    void backKeysCloseIt()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, fromBackButton);
        QFETCH(bool, closes);

        navigator_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(navigator_));
        UpdateCenterScreen* screen = open([] { return PackageInfo{"1.4.2", "37"}; });
        if (fromBackButton)
            screen->findChild<IconButton*>()->setFocus();
        // Where the keyboard is now, as the navigator left it.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && (focused == screen || screen->isAncestorOf(focused)));

        QTest::keySequence(focused, keys);
        QCOMPARE(navigator_->currentScreen(), closes ? below_ : static_cast<Screen*>(screen));
        QCOMPARE(screen->isShown(), !closes);
    }

    void theRoutesOpenItOnTheInstalledPackage_data()
    {
        QTest::addColumn<QVariant>("version");
        QTest::addColumn<QVariant>("buildNumber");
        QTest::addColumn<QString>("expected");
        QTest::newRow("published") << QVariant(QStringLiteral("1.4.2")) << QVariant(QStringLiteral("37"))
                                   << "1.4.2+37";
        QTest::newRow("none registered") << QVariant() << QVariant() << "Unavailable";
    }

    void theRoutesOpenItOnTheInstalledPackage()
    {
        QFETCH(QVariant, version);
        QFETCH(QVariant, buildNumber);
        QFETCH(QString, expected);

        publishPackageInfo(version, buildNumber);
        auto* screen = qobject_cast<UpdateCenterScreen*>(navigator_->routes().updateCenterScreen());
        QVERIFY(screen);
        navigator_->push(screen);
        QVERIFY(versionShown(screen));
        publishPackageInfo({}, {});
        QCOMPARE(screen->installedVersionLabel(), expected);
    }
};

QTEST_MAIN(TestUpdateCenterScreen)
#include "tst_update_center_screen.moc"
