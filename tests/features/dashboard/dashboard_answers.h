#pragma once

#include "support/company_api_fixture.h"

#include <QByteArray>

// The dashboard's two requests and a company server's answers to them, as the dashboard tests
// script them.
namespace corvane::test {

inline const QByteArray dashboardPath = "/api/v1/dashboard/";
inline const QByteArray navigationPath = "/api/v1/navigation/";

inline const FakeResponse dashboardAnswer = confirmedJson(R"({"company": {"name": "Acme Trading", "currency": "AFN"},
    "sales": 1234567.5, "customers": 1500})");
inline const FakeResponse navigationAnswer = confirmedJson(R"({"modules": [
    {"key": "dashboard", "title": "Dashboard", "icon": "dashboard", "route": "/dashboard/"},
    {"key": "sales", "title": "Sales", "icon": "sales", "route": "/sales/"}], "is_admin": true})");

} // namespace corvane::test
