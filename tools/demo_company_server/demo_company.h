#pragma once

#include "demo_company_api.h"
#include "demo_erp_site.h"
#include "demo_sessions.h"
#include "support/fake_company_server.h"

#include <QByteArray>
#include <QString>

namespace corvane::demo {

// The fictional company the demo lets a user try the program on.
inline constexpr char companyName[] = "Northwind Trading";
inline constexpr char companyHost[] = "erp.northwind.demo";
inline constexpr char companyApiBaseUrl[] = "https://erp.northwind.demo/api/v1/";
inline const QByteArray companyId = "3f6a2c1e-8b4d-4e7a-9c05-5d2b7e91a4c8";
inline constexpr char userName[] = "demo";
inline constexpr char userPassword[] = "northwind";

// The demo company's servers on loopback: its API and web workspace at erp.northwind.demo and,
// with the same company behind it, the build's default company API, so that a user who
// continues without a company connection reaches the dashboard too. Reached as an HTTP proxy,
// with certificates from an authority made for this run.
class DemoCompany {
public:
    DemoCompany();
    DemoCompany(const DemoCompany&) = delete;
    DemoCompany& operator=(const DemoCompany&) = delete;

    [[nodiscard]] QByteArray proxyUrl() const { return server_.proxyUrl(); }
    // The host of the build's default company API.
    [[nodiscard]] static QString defaultApiHost();

private:
    [[nodiscard]] test::FakeResponse answer(const test::ReceivedRequest& request);

    test::FakeCompanyServer server_;
    DemoSessions sessions_;
    DemoCompanyApi api_{sessions_};
    DemoErpSite site_{sessions_};
};

} // namespace corvane::demo
