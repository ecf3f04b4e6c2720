#include "demo_company_api.h"

#include "demo_company.h"
#include "demo_sessions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane::demo {
namespace {

const QByteArray navigationAnswer = R"({"is_admin": false, "module_count": 8, "modules": [
    {"key": "dashboard", "title": "Dashboard", "icon": "dashboard", "route": "/erp/"},
    {"key": "sales", "title": "Sales", "icon": "sales", "route": "/erp/sales/", "children": [
        {"key": "quotations", "title": "Quotations", "icon": "quotations", "route": "/erp/sales/quotations/"},
        {"key": "orders", "title": "Orders", "icon": "orders", "route": "/erp/sales/orders/"},
        {"key": "invoices", "title": "Invoices", "icon": "invoices", "route": "/erp/invoices/"}]},
    {"key": "purchases", "title": "Purchases", "icon": "purchases", "route": "/erp/purchases/"},
    {"key": "inventory", "title": "Inventory", "icon": "inventory", "route": "/erp/inventory/", "children": [
        {"key": "products", "title": "Products", "icon": "products", "route": "/erp/inventory/products/"},
        {"key": "warehouses", "title": "Warehouses", "icon": "warehouses", "route": "/erp/inventory/warehouses/"}]},
    {"key": "accounting", "title": "Accounting", "icon": "accounting", "route": "/erp/accounting/", "children": [
        {"key": "income", "title": "Income", "icon": "income", "route": "/erp/accounting/income/"},
        {"key": "expenses", "title": "Expenses", "icon": "expenses", "route": "/erp/accounting/expenses/"}]},
    {"key": "treasury", "title": "Treasury", "icon": "treasury", "route": "/erp/treasury/"},
    {"key": "customers", "title": "Customers", "icon": "customers", "route": "/erp/customers/"},
    {"key": "reports", "title": "Reports", "icon": "reports", "route": "/erp/reports/"}]})";

const QByteArray dashboardAnswer = R"({"company": {"name": "Northwind Trading", "currency": "EUR"},
    "sales": 4862310.45, "profit": 712480.9, "purchases": 3127655.2, "forecast": 5240000,
    "customers": 386, "products": 1274, "warehouses": 3})";

test::FakeResponse apiAnswer(int status, const QByteArray& body)
{
    return std::move(test::FakeResponse::json(status, body).header("X-K7-Company-ID", companyId));
}

test::FakeResponse apiAnswer(int status, const QJsonObject& body)
{
    return apiAnswer(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

test::FakeResponse refusal(int status, const char* detail)
{
    return apiAnswer(status, QJsonObject{{"detail", QString::fromUtf8(detail)}});
}

} // namespace

test::FakeResponse DemoCompanyApi::answer(const test::ReceivedRequest& request, const QByteArray& host)
{
    const QByteArray path = request.path();
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (get && path == "/api/v1/company/bootstrap/")
        return bootstrap(host);
    if (post && path == "/api/v1/auth/login/")
        return login(request.body);
    const bool known = (post && path == "/api/v1/auth/sso-ticket/") || (get && path == "/api/v1/navigation/")
        || (get && path == "/api/v1/dashboard/");
    if (!known)
        return refusal(404, "Not found.");
    if (!signedIn(request))
        return refusal(401, "Authentication credentials were not provided or have expired.");
    if (path == "/api/v1/auth/sso-ticket/")
        return handoff(host);
    return apiAnswer(200, path == "/api/v1/navigation/" ? navigationAnswer : dashboardAnswer);
}

test::FakeResponse DemoCompanyApi::bootstrap(const QByteArray& host) const
{
    const QJsonObject company{{"id", 1},
                              {"name", QString::fromUtf8(companyName)},
                              {"currency", "EUR"},
                              {"logo", QString::fromLatin1("https://" + host + "/static/northwind-logo.png")}};
    return apiAnswer(200, QJsonObject{{"api_version", "1"}, {"configured", true}, {"company", company}});
}

test::FakeResponse DemoCompanyApi::login(const QByteArray& body)
{
    const QJsonObject credentials = QJsonDocument::fromJson(body).object();
    const QString username = credentials.value("username").toString();
    const QString password = credentials.value("password").toString();
    if (username.isEmpty() || password.isEmpty())
        return refusal(400, "Username and password are required.");
    if (username != QString::fromUtf8(userName) || password != QString::fromUtf8(userPassword))
        return refusal(401, "No active account found with the given credentials.");

    const QJsonObject user{
        {"id", 12},
        {"username", username},
        {"is_active", true},
        {"is_superuser", false},
        {"roles", QJsonArray{"Finance Manager", "Sales"}},
        {"departments", QJsonArray{"Finance"}},
        {"permissions", QJsonArray{"sales.view", "sales.edit", "accounting.view", "inventory.view", "reports.view"}},
    };
    const auto session = sessions_.openApiSession();
    return apiAnswer(200, QJsonObject{{"access", QString::fromLatin1(session.accessToken)},
                                      {"refresh", QString::fromLatin1(session.refreshToken)},
                                      {"user", user}});
}

test::FakeResponse DemoCompanyApi::handoff(const QByteArray& host)
{
    const QByteArray launchUrl = "https://" + host + "/corvane-one/sso/#ticket=" + sessions_.grantTicket();
    return apiAnswer(200, QJsonObject{{"launch_url", QString::fromLatin1(launchUrl)}});
}

bool DemoCompanyApi::signedIn(const test::ReceivedRequest& request) const
{
    const QByteArray authorization = request.header("Authorization").value_or(QByteArray());
    constexpr QByteArrayView scheme = "Bearer ";
    return authorization.startsWith(scheme) && sessions_.hasApiSession(authorization.mid(scheme.size()));
}

} // namespace corvane::demo
