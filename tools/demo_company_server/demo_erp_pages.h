#pragma once

#include "demo_erp_records.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace corvane::demo {

// The pages of the demo company's web workspace, as HTML. Every text from a record or a request
// is escaped.
namespace DemoErpPages {

// `deletedNumber`: the invoice just deleted, announced above the list; empty for none.
[[nodiscard]] QByteArray invoiceList(const std::vector<Invoice>& invoices, const QString& deletedNumber);
[[nodiscard]] QByteArray invoice(const Invoice& invoice);
[[nodiscard]] QByteArray customers(const std::vector<Customer>& customers, const std::vector<Invoice>& invoices);
[[nodiscard]] QByteArray invoicesCsv(const std::vector<Invoice>& invoices);
[[nodiscard]] QByteArray sessionEnded();
[[nodiscard]] QByteArray notFound();

} // namespace DemoErpPages
} // namespace corvane::demo
