#include "features/dashboard/presentation/dashboard_texts.h"

#include "core/text/display_text.h"
#include "features/dashboard/models/dashboard_format.h"

namespace corvane {
namespace {

const QString separator = QStringLiteral("  |  ");

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

QString companyNameText(const DashboardData& dashboard)
{
    return displayText(dashboard.companyName());
}

QString userNameText(const AuthUser& user)
{
    return displayText(user.username());
}

std::vector<MetricCardText> metricCardTexts(const DashboardData& dashboard, const AuthUser& user)
{
    // Bounded before the amounts are written: a card scales its value to fit and never cuts it.
    const std::string currency = displayText(dashboard.currency()).toStdString();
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
    return QStringLiteral("Welcome, ") + userNameText(user);
}

QString welcomeSubtitle(const DashboardData& dashboard, const AuthUser& user)
{
    QStringList parts{companyNameText(dashboard)};
    if (user.roles().empty())
        parts << QStringLiteral("Enterprise User");
    for (const std::string& role : user.roles())
        parts << displayText(role);
    return parts.join(separator);
}

std::vector<StatusItemText> statusItemTexts(const DashboardData& dashboard, const AuthUser& user)
{
    return {
        {QStringLiteral("Signed in as"), userNameText(user), {Icon::person}},
        {QStringLiteral("Company"), companyNameText(dashboard), {Icon::domain}},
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
