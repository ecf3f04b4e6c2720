#include "features/dashboard/presentation/dashboard_texts.h"

#include "features/dashboard/models/dashboard_format.h"

namespace corvane {
namespace {

const QString separator = QStringLiteral("  |  ");

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

std::vector<MetricCardText> metricCardTexts(const DashboardData& dashboard, const AuthUser& user)
{
    const std::string currency = dashboard.currency();
    const auto amount = [&currency](const DashboardNumber& value) { return fromUtf8(money(value, currency)); };
    const auto number = [](const DashboardNumber& value) { return fromUtf8(count(value)); };
    return {
        {QStringLiteral("Customers"), number(dashboard.customers()), {Icon::groups}},
        {QStringLiteral("Products"), number(dashboard.products()), {Icon::inventoryBox}},
        {QStringLiteral("Sales"), amount(dashboard.sales()), {Icon::trendingUp}},
        {QStringLiteral("Operational Profit"), amount(dashboard.profit()), {Icon::accountBalanceWallet}},
        {QStringLiteral("Purchases"), amount(dashboard.purchases()), {Icon::shoppingCart}},
        {QStringLiteral("Sales Forecast"), amount(dashboard.forecast()), {Icon::showChart}},
        {QStringLiteral("Warehouses"), number(dashboard.warehouses()), {Icon::warehouse}},
        {QStringLiteral("Security"), securityLevel(user), {Icon::verifiedUser}},
    };
}

QString securityLevel(const AuthUser& user)
{
    if (user.isSuperAdmin())
        return QStringLiteral("Super Admin");
    if (user.isSuperuser())
        return QStringLiteral("Administrator");
    return QStringLiteral("Protected");
}

QString welcomeGreeting(const AuthUser& user)
{
    return QStringLiteral("Welcome, ") + fromUtf8(user.username());
}

QString welcomeSubtitle(const DashboardData& dashboard, const AuthUser& user)
{
    QStringList parts{fromUtf8(dashboard.companyName())};
    if (user.roles().empty())
        parts << QStringLiteral("Enterprise User");
    for (const std::string& role : user.roles())
        parts << fromUtf8(role);
    return parts.join(separator);
}

std::vector<StatusItemText> statusItemTexts(const DashboardData& dashboard, const AuthUser& user)
{
    return {
        {QStringLiteral("Signed in as"), fromUtf8(user.username()), {Icon::person}},
        {QStringLiteral("Company"), fromUtf8(dashboard.companyName()), {Icon::domain}},
        {QStringLiteral("Permissions"), QString::number(user.permissions().size()), {Icon::key}},
        {QStringLiteral("API"), QStringLiteral("Connected"), {Icon::globe}},
    };
}

QString footerText()
{
    return QStringLiteral("CORVANE ONE   |   Enterprise Intelligence Platform");
}

QString spokenText(const QString& title, const QString& value)
{
    return title + QStringLiteral(": ") + value;
}

} // namespace corvane
