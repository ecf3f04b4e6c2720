#include "features/dashboard/presentation/dashboard_texts.h"

#include <QTest>

using corvane::AuthUser;
using corvane::DashboardData;
using corvane::Glyph;
using corvane::Icon;
using corvane::MetricCardText;
using corvane::StatusItemText;
using nlohmann::json;

Q_DECLARE_METATYPE(std::vector<MetricCardText>)
Q_DECLARE_METATYPE(std::vector<StatusItemText>)

namespace {

const char* const fullAnswer = R"({
    "company": {"name": "Acme", "currency": "USD"},
    "sales": 1234567.5, "profit": -1234.5, "purchases": 999.999, "forecast": 12,
    "customers": 1500, "products": 12.25, "warehouses": 3})";

DashboardData sampleAnswer()
{
    return DashboardData::fromJson(json::parse(fullAnswer));
}

AuthUser userFrom(const char* body)
{
    return AuthUser::fromJson(json::parse(body));
}

} // namespace

class TestDashboardTexts : public QObject {
    Q_OBJECT
private slots:
    void metricCards_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<std::vector<MetricCardText>>("cards");
        QTest::newRow("a full answer")
            << QString::fromUtf8(fullAnswer)
            << std::vector<MetricCardText>{
                   {"Customers", "1500", {Icon::groups}},
                   {"Products", "12.3", {Icon::inventoryBox}},
                   {"Sales", "1,234,567.50 USD", {Icon::trendingUp}},
                   {"Operational Profit", "-1,234.50 USD", {Icon::accountBalanceWallet}},
                   {"Purchases", "1,000.00 USD", {Icon::shoppingCart}},
                   {"Sales Forecast", "12.00 USD", {Icon::showChart}},
                   {"Warehouses", "3", {Icon::warehouse}},
                   {"Security", "Protected", {Icon::verifiedUser}},
               };
        QTest::newRow("an empty answer")
            << QStringLiteral("{}")
            << std::vector<MetricCardText>{
                   {"Customers", "0", {Icon::groups}},
                   {"Products", "0", {Icon::inventoryBox}},
                   {"Sales", "0.00 AFN", {Icon::trendingUp}},
                   {"Operational Profit", "0.00 AFN", {Icon::accountBalanceWallet}},
                   {"Purchases", "0.00 AFN", {Icon::shoppingCart}},
                   {"Sales Forecast", "0.00 AFN", {Icon::showChart}},
                   {"Warehouses", "0", {Icon::warehouse}},
                   {"Security", "Protected", {Icon::verifiedUser}},
               };
    }

    void metricCards()
    {
        QFETCH(QString, answer);
        QFETCH(std::vector<MetricCardText>, cards);
        const std::vector<MetricCardText> shown = metricCardTexts(
            DashboardData::fromJson(json::parse(answer.toStdString())), userFrom(R"({"username": "sam"})"));
        QCOMPARE(shown.size(), cards.size());
        for (std::size_t index = 0; index < cards.size(); ++index) {
            QCOMPARE(shown[index].title, cards[index].title);
            QCOMPARE(shown[index].value, cards[index].value);
            QVERIFY2(shown[index].glyph == cards[index].glyph, qPrintable(cards[index].title));
        }
    }

    void securityCard_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("level");
        QTest::newRow("super-admin and superuser") << R"({"is_super_admin": true, "is_superuser": true})"
                                                   << "Super Admin";
        QTest::newRow("super-admin only") << R"({"is_super_admin": true})" << "Super Admin";
        QTest::newRow("superuser") << R"({"is_superuser": true})" << "Administrator";
        QTest::newRow("neither") << R"({})" << "Protected";
        QTest::newRow("flags given as text") << R"({"is_super_admin": "true", "is_superuser": 1})" << "Protected";
    }

    void securityCard()
    {
        QFETCH(QString, user);
        QFETCH(QString, level);
        const AuthUser signedIn = userFrom(user.toUtf8().constData());
        QCOMPARE(securityLevel(signedIn), level);
        QCOMPARE(metricCardTexts(sampleAnswer(), signedIn).back().value, level);
    }

    void welcomeLines_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("roles in their order") << R"({"username": "sam", "roles": ["Sales Lead", "Auditor"]})"
                                              << "Welcome, sam" << "Acme  |  Sales Lead  |  Auditor";
        QTest::newRow("no roles") << R"({"username": "sam", "roles": []})" << "Welcome, sam"
                                  << "Acme  |  Enterprise User";
        QTest::newRow("no name") << R"({})" << "Welcome, " << "Acme  |  Enterprise User";
    }

    void welcomeLines()
    {
        QFETCH(QString, user);
        QFETCH(QString, greeting);
        QFETCH(QString, subtitle);
        const AuthUser signedIn = userFrom(user.toUtf8().constData());
        QCOMPARE(welcomeGreeting(signedIn), greeting);
        QCOMPARE(welcomeSubtitle(sampleAnswer(), signedIn), subtitle);
    }

    void statusItems_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<std::vector<StatusItemText>>("items");
        QTest::newRow("three permissions")
            << R"({"username": "sam", "permissions": ["a", "b", "c"]})"
            << std::vector<StatusItemText>{{"Signed in as", "sam", {Icon::person}},
                                           {"Company", "Acme", {Icon::domain}},
                                           {"Permissions", "3", {Icon::key}},
                                           {"API", "Connected", {Icon::globe}}};
        QTest::newRow("no permissions")
            << R"({"username": "sam"})"
            << std::vector<StatusItemText>{{"Signed in as", "sam", {Icon::person}},
                                           {"Company", "Acme", {Icon::domain}},
                                           {"Permissions", "0", {Icon::key}},
                                           {"API", "Connected", {Icon::globe}}};
    }

    void statusItems()
    {
        QFETCH(QString, user);
        QFETCH(std::vector<StatusItemText>, items);
        const std::vector<StatusItemText> shown = statusItemTexts(sampleAnswer(), userFrom(user.toUtf8().constData()));
        QCOMPARE(shown.size(), items.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            QCOMPARE(shown[index].label, items[index].label);
            QCOMPARE(shown[index].value, items[index].value);
            QVERIFY2(shown[index].glyph == items[index].glyph, qPrintable(items[index].label));
        }
    }

    void footer()
    {
        QCOMPARE(corvane::footerText(), QStringLiteral("CORVANE ONE   |   Enterprise Intelligence Platform"));
    }
};

QTEST_GUILESS_MAIN(TestDashboardTexts)
#include "tst_dashboard_texts.moc"
