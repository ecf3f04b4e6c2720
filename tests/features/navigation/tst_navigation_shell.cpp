#include "app/app_routes.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/screen.h"
#include "core/ui/overlays/notice_overlay.h"
#include "core/ui/overlays/side_drawer.h"
#include "features/navigation/presentation/brand_header.h"
#include "features/navigation/presentation/child_tile.h"
#include "features/navigation/presentation/compact_rail.h"
#include "features/navigation/presentation/module_icon.h"
#include "features/navigation/presentation/module_tile.h"
#include "features/navigation/presentation/more_not_shown_line.h"
#include "features/navigation/presentation/navigation_shell.h"
#include "features/navigation/presentation/permission_footer.h"
#include "features/navigation/presentation/rail_button.h"
#include "features/navigation/presentation/sidebar.h"
#include "features/navigation/presentation/sign_out_tile.h"
#include "features/navigation/presentation/update_center_tile.h"
#include "features/update/presentation/update_center_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace corvane;
using namespace std::chrono_literals;
using Layout = NavigationShell::Layout;

Q_DECLARE_METATYPE(corvane::NavigationShell::Layout)
Q_DECLARE_METATYPE(corvane::Icon)

namespace {

constexpr int desktopWidth = 1440;
constexpr int tabletWidth = 800;
constexpr int phoneWidth = 560;

// Dashboard, a module without children, and one whose first child has children of its own.
const nlohmann::json modules = nlohmann::json::parse(R"({
    "modules": [
        {"key": "dashboard", "title": "Dashboard", "icon": "dashboard", "route": "/dashboard/"},
        {"key": "sales", "title": "Sales", "icon": "sales", "route": "/sales/"},
        {"key": "inventory", "title": "Inventory", "icon": "inventory", "route": "/inventory/", "children": [
            {"key": "products", "title": "Products", "icon": "products", "route": "/inventory/products/",
             "children": [{"key": "variants", "title": "Variants", "route": "/inventory/variants/"}]},
            {"key": "warehouses", "title": "Warehouses", "icon": "warehouses", "route": "/inventory/warehouses/"}
        ]}
    ],
    "is_admin": true,
    "module_count": 3
})");

// The visible widgets of a type under `root`, from the top down.
template <typename T>
QList<T*> shown(const QWidget* root)
{
    QList<T*> widgets = root->findChildren<T*>();
    widgets.removeIf([](const T* widget) { return !widget->isVisible(); });
    const auto top = [root](const T* widget) { return widget->mapTo(root, QPoint(0, 0)).y(); };
    std::stable_sort(widgets.begin(), widgets.end(), [&](const T* a, const T* b) { return top(a) < top(b); });
    return widgets;
}

// The control a user would pick by what a screen reader calls it.
QAbstractButton* buttonNamed(const QWidget* root, const QString& name)
{
    for (QAbstractButton* button : shown<QAbstractButton>(root)) {
        if (button->accessibleName() == name)
            return button;
    }
    return nullptr;
}

QStringList names(const QList<ChildTile*>& tiles)
{
    QStringList result;
    for (const ChildTile* tile : tiles)
        result << tile->accessibleName();
    return result;
}

QString layoutName(Layout layout)
{
    switch (layout) {
    case Layout::phone:
        return QStringLiteral("phone");
    case Layout::tablet:
        return QStringLiteral("tablet");
    case Layout::desktop:
        break;
    }
    return QStringLiteral("desktop");
}

// The shell with a stand-in page inside a screen on a navigator that opens the real screens,
// in a window of the given width whose animations run on a clock the test moves.
struct ShellWindow {
    AppRoutes routes;
    Navigator navigator{routes};
    Screen* screen = new Screen;
    QWidget* content = new QWidget;
    NavigationShell* shell;
    std::chrono::nanoseconds now{};

    ShellWindow(int width, const nlohmann::json& json = modules)
        : shell(new NavigationShell(NavigationData::fromJson(json), QStringLiteral("dashboard"), content, screen))
    {
        AnimationDriver::of(&navigator).setClock([this] { return now; });
        auto* column = new QVBoxLayout(screen);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(shell);
        navigator.push(screen);
        navigator.resize(width, 800);
        navigator.show();
    }

    void resize(int width) { navigator.resize(width, 800); }

    // Lets every running animation finish.
    void settle()
    {
        now += 1s;
        AnimationDriver::of(&navigator).tick();
    }

    [[nodiscard]] SideDrawer* drawer() const { return screen->findChild<SideDrawer*>(); }

    void openDrawer()
    {
        QTest::mouseClick(buttonNamed(shell, QStringLiteral("Open navigation menu")), Qt::LeftButton);
        settle();
    }

    // The page the modules show in: the window's sidebar, the rail, or the open drawer's sidebar.
    [[nodiscard]] QWidget* panel() const
    {
        if (shell->currentLayout() == Layout::tablet)
            return shown<CompactRail>(shell).value(0);
        return shown<Sidebar>(shell).value(0);
    }

    [[nodiscard]] NoticeOverlay* notice() const
    {
        return screen->findChild<NoticeOverlay*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void tap(const QString& name) const
    {
        QAbstractButton* button = buttonNamed(panel(), name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

void addLayoutRows()
{
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << desktopWidth;
    QTest::newRow("tablet") << tabletWidth;
    QTest::newRow("phone") << phoneWidth;
}

// A navigation answer of `count` modules; the first has `children` children.
nlohmann::json manyModules(int count, int children = 0)
{
    nlohmann::json list = nlohmann::json::array();
    for (int n = 0; n < count; ++n)
        list.push_back({{"key", "m" + std::to_string(n)}, {"title", "Module " + std::to_string(n)}});
    for (int n = 0; n < children; ++n)
        list[0]["children"].push_back({{"key", "c" + std::to_string(n)}, {"title", "Child " + std::to_string(n)}});
    return {{"modules", list}};
}

QStringList lineTexts(const QWidget* root)
{
    QStringList texts;
    for (const MoreNotShownLine* line : shown<MoreNotShownLine>(root))
        texts << line->text();
    return texts;
}

// In the phone layout the modules are reached through the drawer.
void showModules(ShellWindow& window)
{
    if (window.shell->currentLayout() == Layout::phone)
        window.openDrawer();
}

} // namespace

class TestNavigationShell : public QObject {
    Q_OBJECT
private slots:
    void layoutFollowsWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Layout>("layout");
        QTest::newRow("599") << 599 << Layout::phone;
        QTest::newRow("600") << 600 << Layout::tablet;
        QTest::newRow("1023") << 1023 << Layout::tablet;
        QTest::newRow("1024") << 1024 << Layout::desktop;
    }

    void layoutFollowsWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(Layout, layout);
        QCOMPARE(NavigationShell::layoutFor(width), layout);
    }

    void resizingTheWindowSwitchesLayoutAroundTheSameContent()
    {
        ShellWindow window(desktopWidth);
        window.navigator.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.navigator));
        auto* field = new QLineEdit(window.content);
        field->show();
        field->setFocus();
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(window.shell->currentLayout(), Layout::desktop);
        const QPointer<Sidebar> firstSidebar = shown<Sidebar>(window.shell).value(0);
        QVERIFY(firstSidebar);
        QCOMPARE(firstSidebar->width(), 270);

        // Within one layout nothing is rebuilt.
        window.resize(1100);
        QTRY_COMPARE(window.navigator.width(), 1100);
        QCOMPARE(shown<Sidebar>(window.shell).value(0), firstSidebar.data());

        for (const auto& [width, layout] : {std::pair{1023, Layout::tablet}, std::pair{600, Layout::tablet},
                                            std::pair{599, Layout::phone}, std::pair{1024, Layout::desktop}}) {
            window.resize(width);
            QTRY_COMPARE(window.shell->currentLayout(), layout);
            QCOMPARE(window.shell->content(), window.content);
            QVERIFY(window.content->isVisible());
            QVERIFY(window.shell->isAncestorOf(window.content));
            QVERIFY2(QApplication::focusWidget() == field, qPrintable(QString::number(width)));
            const QString name = layoutName(layout);
            QCOMPARE(shown<Sidebar>(window.shell).size(), layout == Layout::desktop ? 1 : 0);
            QCOMPARE(shown<CompactRail>(window.shell).size(), layout == Layout::tablet ? 1 : 0);
            QCOMPARE(buttonNamed(window.shell, QStringLiteral("Open navigation menu")) != nullptr,
                     layout == Layout::phone);
            if (layout == Layout::tablet)
                QCOMPARE(shown<CompactRail>(window.shell).value(0)->width(), 82);
            QVERIFY2(window.content->width() > 0, qPrintable(name));
        }
    }

    void moduleIconTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<bool>("outlined");
        const std::pair<const char*, Icon> filled[] = {
            {"dashboard", Icon::dashboard},
            {"accounting", Icon::accountBalance},
            {"treasury", Icon::accountBalanceWallet},
            {"sales", Icon::trendingUp},
            {"purchases", Icon::shoppingCart},
            {"inventory", Icon::warehouse},
            {"production", Icon::precisionManufacturing},
            {"customers", Icon::groups},
            {"reports", Icon::analytics},
            {"users", Icon::manageAccounts},
            {"income", Icon::southWest},
            {"expenses", Icon::northEast},
            {"cash", Icon::payments},
            {"bank", Icon::accountBalance},
            {"customer_accounts", Icon::receiptLong},
            {"quotations", Icon::requestQuote},
            {"orders", Icon::assignment},
            {"invoices", Icon::receipt},
            {"cash_sales", Icon::pointOfSale},
            {"credit_sales", Icon::creditScore},
            {"price_list", Icon::priceChange},
            {"returns", Icon::keyboardReturn},
            {"products", Icon::inventoryBox},
            {"current_stock", Icon::inventory},
            {"history", Icon::history},
            {"inventory_reports", Icon::barChart},
            {"Sales", Icon::gridView},
            {"", Icon::gridView},
            {"sales ", Icon::gridView},
        };
        for (const auto& [key, icon] : filled)
            QTest::newRow(*key ? key : "empty") << QString::fromLatin1(key) << icon << false;
        QTest::newRow("warehouses") << "warehouses" << Icon::warehouse << true;
    }

    void moduleIconTable()
    {
        QFETCH(QString, key);
        QFETCH(Icon, icon);
        QFETCH(bool, outlined);
        const Glyph expected{icon, outlined ? GlyphStyle::outlined : GlyphStyle::filled};
        QCOMPARE(moduleIcon(key.toStdString()), expected);
    }

    void footerCountsAuthorizedModules_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("admin") << QByteArray(R"({"modules": [], "module_count": 3, "is_admin": true})")
                               << "3 authorized modules | Admin";
        QTest::newRow("not admin") << QByteArray(R"({"modules": [], "module_count": 3})") << "3 authorized modules";
        QTest::newRow("one") << QByteArray(R"({"module_count": 1})") << "1 authorized modules";
        QTest::newRow("no modules") << QByteArray("{}") << "0 authorized modules";
    }

    void footerCountsAuthorizedModules()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        ShellWindow window(desktopWidth, nlohmann::json::parse(json.toStdString()));
        const auto footers = shown<PermissionFooter>(window.shell);
        QCOMPARE(footers.size(), 1);
        QCOMPARE(footers.first()->text(), text);
    }

    void withoutModulesOnlyTheFixedEntriesShow_data()
    {
        addLayoutRows();
    }

    void withoutModulesOnlyTheFixedEntriesShow()
    {
        QFETCH(int, width);
        ShellWindow window(width, nlohmann::json::object());
        showModules(window);
        QWidget* panel = window.panel();
        QVERIFY(panel);
        QVERIFY(shown<ModuleTile>(panel).isEmpty());
        if (window.shell->currentLayout() == Layout::tablet) {
            const auto buttons = shown<RailButton>(panel);
            QCOMPARE(buttons.size(), 2);
            QVERIFY(qobject_cast<CompactUpdateCenterButton*>(buttons.first()));
            QCOMPARE(buttons.last()->accessibleName(), QStringLiteral("Sign out"));
            QVERIFY(shown<PermissionFooter>(panel).isEmpty());
        } else {
            QCOMPARE(shown<BrandHeader>(panel).size(), 1);
            QCOMPARE(shown<UpdateCenterTile>(panel).size(), 1);
            QCOMPARE(shown<SignOutTile>(panel).size(), 1);
            QCOMPARE(shown<PermissionFooter>(panel).value(0)->text(), QStringLiteral("0 authorized modules"));
        }
    }

    void aModuleWithChildrenExpandsAndCollapsesWithoutNotice()
    {
        ShellWindow window(desktopWidth);
        ModuleTile* inventory = shown<ModuleTile>(window.panel()).value(2);
        QVERIFY(inventory);
        QVERIFY(!inventory->isExpanded());
        QVERIFY(shown<ChildTile>(window.panel()).isEmpty());
        const auto row = [&window](const QString& name) {
            return qobject_cast<EntryButton*>(buttonNamed(window.panel(), name));
        };
        QCOMPARE(row(QStringLiteral("Sales"))->trailing(), std::nullopt);
        QCOMPARE(row(QStringLiteral("Inventory"))->trailing(), Icon::expandMore);

        window.tap(QStringLiteral("Inventory"));
        QVERIFY(inventory->isExpanded());
        QCOMPARE(row(QStringLiteral("Inventory"))->trailing(), Icon::expandLess);
        // One level: the children of Products are not shown.
        QCOMPARE(names(shown<ChildTile>(window.panel())), (QStringList{"Products", "Warehouses"}));
        QVERIFY(!window.notice());

        window.tap(QStringLiteral("Inventory"));
        QVERIFY(!inventory->isExpanded());
        QCOMPARE(row(QStringLiteral("Inventory"))->trailing(), Icon::expandMore);
        QVERIFY(shown<ChildTile>(window.panel()).isEmpty());
        QVERIFY(!window.notice());
    }

    void selectingAModuleReplacesTheNotice_data()
    {
        addLayoutRows();
    }

    void selectingAModuleReplacesTheNotice()
    {
        QFETCH(int, width);
        ShellWindow window(width);
        showModules(window);

        window.tap(QStringLiteral("Sales"));
        NoticeOverlay* notice = window.notice();
        QVERIFY(notice && notice->isShowing());
        QCOMPARE(notice->text(), QStringLiteral("Sales | /sales/"));
        QCOMPARE(notice->textDirection(), Qt::RightToLeft);

        // The rail opens a module with children at once; the sidebar opens its child.
        if (window.shell->currentLayout() == Layout::tablet) {
            window.tap(QStringLiteral("Inventory"));
            QCOMPARE(notice->text(), QStringLiteral("Inventory | /inventory/"));
        } else {
            window.tap(QStringLiteral("Inventory"));
            window.tap(QStringLiteral("Warehouses"));
            QCOMPARE(notice->text(), QStringLiteral("Warehouses | /inventory/warehouses/"));
        }
        window.tap(QStringLiteral("Sales"));
        QCOMPARE(notice->text(), QStringLiteral("Sales | /sales/"));
        QCOMPARE(window.screen->findChildren<NoticeOverlay*>().size(), 1);
        QVERIFY(notice->isShowing());
        // Above everything the screen shows, the open drawer included.
        QCOMPARE(window.screen->children().last(), notice);
        QCOMPARE(window.shell->isDrawerOpen(), window.shell->currentLayout() == Layout::phone);
    }

    void aTileShownAnewStartsCollapsed_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("after a change of layout") << desktopWidth;
        QTest::newRow("when the drawer opens again") << phoneWidth;
    }

    void aTileShownAnewStartsCollapsed()
    {
        QFETCH(int, width);
        ShellWindow window(width);
        showModules(window);
        window.tap(QStringLiteral("Inventory"));
        QVERIFY(shown<ModuleTile>(window.panel()).value(2)->isExpanded());

        if (width == phoneWidth) {
            window.shell->closeDrawer();
            window.settle();
            window.openDrawer();
        } else {
            window.resize(tabletWidth);
            QTRY_COMPARE(window.shell->currentLayout(), Layout::tablet);
            window.resize(desktopWidth);
            QTRY_COMPARE(window.shell->currentLayout(), Layout::desktop);
        }
        const ModuleTile* inventory = shown<ModuleTile>(window.panel()).value(2);
        QVERIFY(inventory);
        QVERIFY(!inventory->isExpanded());
        QVERIFY(shown<ChildTile>(window.panel()).isEmpty());
    }

    void theDashboardIsSelectedAndOnlyClosesTheDrawer_data()
    {
        addLayoutRows();
    }

    void theDashboardIsSelectedAndOnlyClosesTheDrawer()
    {
        QFETCH(int, width);
        ShellWindow window(width);
        showModules(window);
        const bool phone = window.shell->currentLayout() == Layout::phone;
        QCOMPARE(window.shell->isDrawerOpen(), phone);

        QWidget* panel = window.panel();
        if (window.shell->currentLayout() == Layout::tablet) {
            const auto buttons = shown<RailButton>(panel);
            QVERIFY(buttons.at(0)->isSelected());
            QVERIFY(!buttons.at(1)->isSelected());
        } else {
            const auto tiles = shown<EntryButton>(panel);
            QCOMPARE(tiles.at(0)->accessibleName(), QStringLiteral("Dashboard"));
            QVERIFY(tiles.at(0)->isSelected());
            QVERIFY(!tiles.at(1)->isSelected());
        }

        window.tap(QStringLiteral("Dashboard"));
        window.settle();
        QVERIFY(!window.shell->isDrawerOpen());
        QVERIFY(!window.notice());
        QCOMPARE(window.navigator.depth(), 1);
        if (phone)
            QVERIFY(!window.drawer()->isVisible());
        else
            QCOMPARE(window.panel(), panel);
    }

    void theDrawerClosesOnEscapeAndOutsideClicks_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("click on the page") << false;
    }

    void theDrawerClosesOnEscapeAndOutsideClicks()
    {
        QFETCH(bool, escape);
        ShellWindow window(phoneWidth);
        window.navigator.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.navigator));
        QAbstractButton* menu = buttonNamed(window.shell, QStringLiteral("Open navigation menu"));
        menu->setFocus();
        QTest::keyClick(menu, Qt::Key_Space);
        window.settle();
        SideDrawer* drawer = window.drawer();
        QVERIFY(window.shell->isDrawerOpen());
        // The keyboard goes on from the first module.
        QVERIFY(drawer->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Dashboard"));

        if (escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(drawer, Qt::LeftButton, {}, QPoint(drawer->width() - 10, drawer->height() / 2));
        QVERIFY(!window.shell->isDrawerOpen());
        QCOMPARE(QApplication::focusWidget(), menu);
        window.settle();
        QVERIFY(!drawer->isVisible());
    }

    void theUpdateEntriesOpenTheUpdateCenter_data()
    {
        addLayoutRows();
    }

    void theUpdateEntriesOpenTheUpdateCenter()
    {
        QFETCH(int, width);
        ShellWindow window(width);
        showModules(window);
        window.tap(QStringLiteral("System Update"));
        QCOMPARE(window.navigator.depth(), 2);
        QVERIFY(qobject_cast<UpdateCenterScreen*>(window.navigator.currentScreen()));

        QAbstractButton* back = buttonNamed(window.navigator.currentScreen(), QStringLiteral("Back"));
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(window.navigator.depth(), 1);
        QCOMPARE(window.navigator.currentScreen(), window.screen);
    }

    void signOutFollowsTheUpdateEntryInEveryLayout_data()
    {
        addLayoutRows();
    }

    void signOutFollowsTheUpdateEntryInEveryLayout()
    {
        QFETCH(int, width);
        ShellWindow window(width);
        window.navigator.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.navigator));
        QSignalSpy requests(window.shell, &NavigationShell::signOutRequested);
        showModules(window);
        QAbstractButton* update = buttonNamed(window.panel(), QStringLiteral("System Update"));
        QAbstractButton* signOut = buttonNamed(window.panel(), QStringLiteral("Sign out"));
        QVERIFY(update && signOut);
        const int updateBottom = update->mapTo(window.shell, QPoint(0, update->height())).y();
        QVERIFY(signOut->mapTo(window.shell, QPoint(0, 0)).y() >= updateBottom);
        if (window.shell->currentLayout() == Layout::tablet) {
            QVERIFY(qobject_cast<RailButton*>(signOut));
            QCOMPARE(signOut->size(), QSize(48, 48));
            QCOMPARE(signOut->toolTip(), QStringLiteral("Sign out"));
        } else {
            QVERIFY(qobject_cast<SignOutTile*>(signOut));
        }

        // Tab reaches it from the update entry; Space, Enter and a click each ask once.
        update->setFocus(Qt::TabFocusReason);
        QTest::keyClick(update, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), signOut);
        QTest::keyClick(signOut, Qt::Key_Space);
        QCOMPARE(requests.count(), 1);
        QTest::keyClick(signOut, Qt::Key_Return);
        QTRY_COMPARE(requests.count(), 2);
        QTest::mouseClick(signOut, Qt::LeftButton);
        QCOMPARE(requests.count(), 3);
        // The shell opens nothing itself: ending the session is its owner's business.
        QCOMPARE(window.navigator.depth(), 1);
        QVERIFY(!window.notice());
    }

    void aLongListShowsItsFirst500Modules_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        for (const auto& [name, width] : {std::pair{"desktop", desktopWidth}, std::pair{"tablet", tabletWidth},
                                          std::pair{"phone", phoneWidth}}) {
            QTest::addRow("%s, 100,000 modules", name) << width << 100'000 << QStringList{"99500 more not shown"};
            QTest::addRow("%s, 501 modules", name) << width << 501 << QStringList{"1 more not shown"};
            QTest::addRow("%s, 500 modules", name) << width << 500 << QStringList{};
        }
    }

    // The record keeps every module; a panel builds a tile for the first 500 and says how many
    // more there are, while the footer counts them all.
    void aLongListShowsItsFirst500Modules()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(QStringList, lines);
        const nlohmann::json answer = manyModules(count);
        QCOMPARE(NavigationData::fromJson(answer).modules().size(), std::size_t(count));
        ShellWindow window(width, answer);
        showModules(window);
        QWidget* panel = window.panel();
        QVERIFY(panel);
        // In the order made: the modules' entries, then the fixed ones.
        QAbstractButton* last = nullptr;
        if (window.shell->currentLayout() == Layout::tablet) {
            const auto buttons = panel->findChildren<RailButton*>();
            // Besides the update center and the sign-out.
            QCOMPARE(buttons.size(), 500 + 2);
            last = buttons.at(499);
        } else {
            const auto tiles = panel->findChildren<ModuleTile*>();
            QCOMPARE(tiles.size(), 500);
            last = tiles.last()->findChild<EntryButton*>();
            QCOMPARE(shown<PermissionFooter>(panel).value(0)->text(), QString::number(count) + " authorized modules");
        }
        QCOMPARE(last->accessibleName(), QStringLiteral("Module 499"));
        QCOMPARE(lineTexts(panel), lines);
        // The line closes the list.
        if (!lines.isEmpty()) {
            const QWidget* line = shown<MoreNotShownLine>(panel).value(0);
            QVERIFY(line->mapTo(panel, QPoint(0, 0)).y() > last->mapTo(panel, QPoint(0, 0)).y());
        }
    }

    // Child tiles are made on the first expansion, 500 at most, and Tab goes on from the module to them.
    void anExpandedModuleShowsItsFirst500Children()
    {
        ShellWindow window(desktopWidth, manyModules(2, 100'000));
        window.navigator.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.navigator));
        QVERIFY(window.panel()->findChildren<ChildTile*>().isEmpty());
        QVERIFY(lineTexts(window.panel()).isEmpty());

        window.tap(QStringLiteral("Module 0"));
        QCOMPARE(window.panel()->findChildren<ChildTile*>().size(), 500);
        const auto children = shown<ChildTile>(window.panel());
        QCOMPARE(children.size(), 500);
        QCOMPARE(children.first()->accessibleName(), QStringLiteral("Child 0"));
        QCOMPARE(children.last()->accessibleName(), QStringLiteral("Child 499"));
        QCOMPARE(lineTexts(window.panel()), QStringList{"99500 more not shown"});
        QVERIFY(!window.notice());

        QAbstractButton* module = buttonNamed(window.panel(), QStringLiteral("Module 0"));
        module->setFocus(Qt::TabFocusReason);
        QTest::keyClick(module, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), children.first());
        children.last()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(children.last(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Module 1"));

        window.tap(QStringLiteral("Module 0"));
        QVERIFY(shown<ChildTile>(window.panel()).isEmpty());
        QVERIFY(lineTexts(window.panel()).isEmpty());
        window.tap(QStringLiteral("Module 0"));
        QCOMPARE(window.panel()->findChildren<ChildTile*>().size(), 500);
    }

    void longTitlesAndRoutesAreCut_data()
    {
        addLayoutRows();
    }

    // A title shows its first 300 characters, the rail's tooltip its first 1,999, each then "…";
    // the notice cuts the title and the route alike.
    void longTitlesAndRoutesAreCut()
    {
        QFETCH(int, width);
        const std::string title(200'000, 'T');
        const std::string route = "/" + std::string(200'000, 'r');
        const nlohmann::json answer = {
            {"modules",
             {{{"key", "sales"}, {"title", title}, {"route", route}},
              {{"key", "inventory"}, {"title", "Inventory"}, {"children", {{{"key", "c"}, {"title", title}}}}}}}};
        ShellWindow window(width, answer);
        showModules(window);
        const QString cutTitle = QString(300, QLatin1Char('T')) + QStringLiteral("…");
        const QString cutRoute = QStringLiteral("/") + QString(299, QLatin1Char('r')) + QStringLiteral("…");
        if (window.shell->currentLayout() == Layout::tablet) {
            const QString tooltip = QString(1999, QLatin1Char('T')) + QStringLiteral("…");
            const RailButton* button = shown<RailButton>(window.panel()).value(0);
            QCOMPARE(button->toolTip(), tooltip);
            window.tap(tooltip);
        } else {
            QCOMPARE(shown<EntryButton>(window.panel()).value(0)->text(), cutTitle);
            window.tap(QStringLiteral("Inventory"));
            const ChildTile* child = shown<ChildTile>(window.panel()).value(0);
            QVERIFY(child);
            QCOMPARE(child->text(), cutTitle);
            QCOMPARE(child->accessibleName(), cutTitle);
            window.tap(cutTitle);
        }
        QVERIFY(window.notice());
        QCOMPARE(window.notice()->text(), cutTitle + QStringLiteral(" | ") + cutRoute);
    }

    void everyEntryIsReachedAndUsedWithTheKeyboard()
    {
        ShellWindow window(desktopWidth);
        window.navigator.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.navigator));
        QStringList reached;
        QWidget* first = nullptr;
        buttonNamed(window.panel(), QStringLiteral("Dashboard"))->setFocus(Qt::TabFocusReason);
        for (QWidget* focused = QApplication::focusWidget(); focused && focused != first;
             focused = QApplication::focusWidget()) {
            if (!first)
                first = focused;
            reached << focused->accessibleName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(reached, (QStringList{"Dashboard", "Sales", "Inventory", "System Update", "Sign out"}));

        QAbstractButton* sales = buttonNamed(window.panel(), QStringLiteral("Sales"));
        sales->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sales, Qt::Key_Return);
        QTRY_VERIFY(window.notice() && window.notice()->isShowing());
        QCOMPARE(window.notice()->text(), QStringLiteral("Sales | /sales/"));
    }
};

QTEST_MAIN(TestNavigationShell)
#include "tst_navigation_shell.moc"
