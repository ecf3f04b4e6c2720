#pragma once

#include "demo_erp_records.h"
#include "support/fake_company_server.h"

#include <QByteArray>

#include <vector>

namespace corvane::demo {

class DemoSessions;

// The demo company's web workspace: the hand-off page that trades a ticket for a session, then
// a small ERP behind that session (invoices with attachments and deletion, customers, a CSV
// export) and the files it needs. Changes last as long as the server.
class DemoErpSite {
public:
    explicit DemoErpSite(DemoSessions& sessions);

    [[nodiscard]] test::FakeResponse answer(const test::ReceivedRequest& request);

private:
    [[nodiscard]] test::FakeResponse openSession(const QByteArray& ticket);
    [[nodiscard]] test::FakeResponse workspacePage(const test::ReceivedRequest& request);
    [[nodiscard]] test::FakeResponse invoiceAction(const test::ReceivedRequest& request, Invoice& invoice,
                                                   const QByteArray& action);
    [[nodiscard]] bool hasSession(const test::ReceivedRequest& request) const;
    [[nodiscard]] Invoice* findInvoice(const QByteArray& number);

    DemoSessions& sessions_;
    std::vector<Invoice> invoices_;
    std::vector<Customer> customers_;
};

} // namespace corvane::demo
