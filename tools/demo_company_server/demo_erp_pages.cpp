#include "demo_erp_pages.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace corvane::demo::DemoErpPages {
namespace {

enum class Section { invoices, customers, none };

const QString exchangeRatesUrl = QStringLiteral(
    "https://www.ecb.europa.eu/stats/policy_and_exchange_rates/euro_reference_exchange_rates/html/index.en.html");

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString euros(double amount)
{
    return QStringLiteral("€\u00a0") + QLocale(QLocale::English).toString(amount, 'f', 2);
}

QString dateText(const QDate& date)
{
    return QLocale(QLocale::English).toString(date, QStringLiteral("d MMM yyyy"));
}

QString statusBadge(InvoiceStatus status)
{
    switch (status) {
    case InvoiceStatus::open: return QStringLiteral(R"(<span class="status open">Open</span>)");
    case InvoiceStatus::overdue: return QStringLiteral(R"(<span class="status overdue">Overdue</span>)");
    case InvoiceStatus::paid: return QStringLiteral(R"(<span class="status paid">Paid</span>)");
    }
    return {};
}

QString invoiceUrl(const Invoice& invoice)
{
    return QStringLiteral("/erp/invoices/%1/").arg(escaped(invoice.number));
}

QString fileSize(qint64 bytes)
{
    return QLocale(QLocale::English).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

double totalOf(const std::vector<Invoice>& invoices, InvoiceStatus status)
{
    return std::accumulate(invoices.begin(), invoices.end(), 0.0, [status](double sum, const Invoice& invoice) {
        return invoice.status == status ? sum + invoice.total() : sum;
    });
}

QByteArray page(const QString& title, Section section, const QString& content)
{
    const auto navLink = [section](Section target, const char* href, const char* label) {
        return QStringLiteral(R"(<a href="%1"%2>%3</a>)")
            .arg(QLatin1String(href), section == target ? QStringLiteral(R"( class="active")") : QString(),
                 QLatin1String(label));
    };
    const QString html = QStringLiteral(R"(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>%1 · Northwind Trading</title>
<link rel="stylesheet" href="/static/erp.css">
<script src="/static/erp.js" defer></script>
</head>
<body>
<header class="bar">
  <a class="brand" href="/erp/invoices/"><img src="/static/northwind-logo.svg" alt="" width="30" height="30">Northwind Trading</a>
  <nav>%2%3</nav>
  <span class="user">Signed in as demo · Finance Manager</span>
</header>
<main>
%4
</main>
<footer>Northwind Trading Ltd · Hamburg · Amounts in euros ·
  <a href="%5">Euro reference rates (European Central Bank)</a></footer>
</body>
</html>
)")
                             .arg(escaped(title), navLink(Section::invoices, "/erp/invoices/", "Invoices"),
                                  navLink(Section::customers, "/erp/customers/", "Customers"), content,
                                  exchangeRatesUrl);
    return html.toUtf8();
}

QString invoiceRow(const Invoice& invoice)
{
    return QStringLiteral(R"(<tr><td><a href="%1">%2</a></td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td class="amount">%7</td></tr>)")
        .arg(invoiceUrl(invoice), escaped(invoice.number), escaped(invoice.customer), dateText(invoice.dated),
             dateText(invoice.due), statusBadge(invoice.status), euros(invoice.total()));
}

QString attachmentList(const Invoice& invoice)
{
    if (invoice.attachments.empty())
        return QStringLiteral(R"(<p class="empty">No files attached yet.</p>)");
    QString items;
    for (const auto& attachment : invoice.attachments)
        items += QStringLiteral(R"(<li>%1<span class="size">%2</span></li>)")
                     .arg(escaped(attachment.fileName), fileSize(attachment.bytes));
    return QStringLiteral(R"(<ul class="attachments">%1</ul>)").arg(items);
}

// A CSV field, quoted when it holds a separator, a quote or a line break.
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString statusText(InvoiceStatus status)
{
    switch (status) {
    case InvoiceStatus::open: return QStringLiteral("open");
    case InvoiceStatus::overdue: return QStringLiteral("overdue");
    case InvoiceStatus::paid: return QStringLiteral("paid");
    }
    return {};
}

} // namespace

QByteArray invoiceList(const std::vector<Invoice>& invoices, const QString& deletedNumber)
{
    QString rows;
    for (const auto& invoice : invoices)
        rows += invoiceRow(invoice);
    const QString notice = deletedNumber.isEmpty()
        ? QString()
        : QStringLiteral(R"(<div class="notice">Invoice %1 was deleted.</div>)").arg(escaped(deletedNumber));
    const QString content = QStringLiteral(R"(%1
<div class="heading">
  <div><h1>Invoices</h1><p class="lead">Sales invoices of the last two months.</p></div>
  <a class="button secondary" href="/erp/invoices/export.csv">Export as CSV</a>
</div>
<div class="cards">
  <div class="card"><div class="label">Open</div><div class="value">%2</div></div>
  <div class="card"><div class="label">Overdue</div><div class="value">%3</div></div>
  <div class="card"><div class="label">Paid</div><div class="value">%4</div></div>
</div>
<div class="panel table-panel">
<table>
<tr><th>Invoice</th><th>Customer</th><th>Date</th><th>Due</th><th>Status</th><th class="amount">Total</th></tr>
%5
</table>
</div>)")
                                .arg(notice, euros(totalOf(invoices, InvoiceStatus::open)),
                                     euros(totalOf(invoices, InvoiceStatus::overdue)),
                                     euros(totalOf(invoices, InvoiceStatus::paid)), rows);
    return page(QStringLiteral("Invoices"), Section::invoices, content);
}

QByteArray invoice(const Invoice& invoice)
{
    QString lines;
    for (const auto& line : invoice.lines)
        lines += QStringLiteral(R"(<tr><td>%1</td><td class="amount">%2</td><td class="amount">%3</td><td class="amount">%4</td></tr>)")
                     .arg(escaped(line.description), QString::number(line.quantity), euros(line.unitPrice),
                          euros(line.quantity * line.unitPrice));
    const QString url = invoiceUrl(invoice);
    const QString content = QStringLiteral(R"(<p><a href="/erp/invoices/">← All invoices</a></p>
<div class="heading">
  <div><h1>Invoice %1 %2</h1><p class="lead">%3</p></div>
</div>
<div class="columns">
  <div>
    <div class="panel">
      <h2>Lines</h2>
      <table>
        <tr><th>Description</th><th class="amount">Quantity</th><th class="amount">Unit price</th><th class="amount">Amount</th></tr>
        %4
        <tr><td colspan="3">Net</td><td class="amount">%5</td></tr>
        <tr><td colspan="3">VAT 19 %</td><td class="amount">%6</td></tr>
        <tr class="totals"><td colspan="3">Total</td><td class="amount">%7</td></tr>
      </table>
    </div>
    <div class="panel">
      <h2>Attachments</h2>
      %10
      <form class="upload" method="post" action="%11attachments" enctype="multipart/form-data">
        <input type="file" name="attachment" required>
        <button class="button" type="submit">Attach file</button>
      </form>
    </div>
  </div>
  <div>
    <div class="panel">
      <h2>Details</h2>
      <dl>
        <dt>Customer</dt><dd>%3</dd>
        <dt>Date</dt><dd>%8</dd>
        <dt>Due</dt><dd>%9</dd>
        <dt>Terms</dt><dd>30 days net</dd>
      </dl>
    </div>
    <div class="panel">
      <h2>Delete</h2>
      <p class="lead">A deleted invoice leaves the books of this demo until the server restarts.</p>
      <form method="post" action="%11delete" data-confirm="Delete invoice %1? This cannot be undone.">
        <button class="button danger" type="submit">Delete invoice</button>
      </form>
    </div>
  </div>
</div>)")
                                .arg(escaped(invoice.number), statusBadge(invoice.status), escaped(invoice.customer),
                                     lines, euros(invoice.net()), euros(invoice.vat()), euros(invoice.total()),
                                     dateText(invoice.dated), dateText(invoice.due))
                                // Last, so that nothing scans a file name the user chose for placeholders.
                                .arg(attachmentList(invoice), url);
    return page(QStringLiteral("Invoice ") + invoice.number, Section::invoices, content);
}

QByteArray customers(const std::vector<Customer>& customers, const std::vector<Invoice>& invoices)
{
    QString rows;
    for (const auto& customer : customers) {
        const double due = std::accumulate(invoices.begin(), invoices.end(), 0.0,
                                           [&customer](double sum, const Invoice& invoice) {
                                               const bool unpaid = invoice.status != InvoiceStatus::paid;
                                               return unpaid && invoice.customer == customer.name
                                                   ? sum + invoice.total()
                                                   : sum;
                                           });
        rows += QStringLiteral(R"(<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td class="amount">%5</td></tr>)")
                    .arg(escaped(customer.name), escaped(customer.city), escaped(customer.country),
                         escaped(customer.contact), euros(due));
    }
    const QString content = QStringLiteral(R"(<div class="heading">
  <div><h1>Customers</h1><p class="lead">Trade customers and what they owe.</p></div>
</div>
<div class="panel table-panel">
<table>
<tr><th>Customer</th><th>City</th><th>Country</th><th>Contact</th><th class="amount">Outstanding</th></tr>
%1
</table>
</div>)")
                                .arg(rows);
    return page(QStringLiteral("Customers"), Section::customers, content);
}

QByteArray invoicesCsv(const std::vector<Invoice>& invoices)
{
    QStringList lines{QStringLiteral("invoice,customer,date,due,status,net,vat,total")};
    for (const auto& invoice : invoices)
        lines << QStringList{csvField(invoice.number),
                             csvField(invoice.customer),
                             invoice.dated.toString(Qt::ISODate),
                             invoice.due.toString(Qt::ISODate),
                             statusText(invoice.status),
                             QString::number(invoice.net(), 'f', 2),
                             QString::number(invoice.vat(), 'f', 2),
                             QString::number(invoice.total(), 'f', 2)}
                     .join(QLatin1Char(','));
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray sessionEnded()
{
    return page(QStringLiteral("Signed out"), Section::none,
                QStringLiteral(R"(<div class="centered"><h1>Your session has ended</h1>
<p class="lead">Open the workspace again from CORVANE ONE to sign in.</p></div>)"));
}

QByteArray notFound()
{
    return page(QStringLiteral("Not found"), Section::none,
                QStringLiteral(R"(<div class="centered"><h1>Nothing here</h1>
<p class="lead">This page does not exist. <a href="/erp/invoices/">Back to the invoices</a></p></div>)"));
}

} // namespace corvane::demo::DemoErpPages
