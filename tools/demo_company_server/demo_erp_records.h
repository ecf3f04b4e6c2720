#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace corvane::demo {

enum class InvoiceStatus { open, overdue, paid };

struct InvoiceLine {
    QString description;
    int quantity = 0;
    double unitPrice = 0;
};

struct Attachment {
    QString fileName;
    qint64 bytes = 0;
};

struct Invoice {
    QString number;
    QString customer;
    QDate dated;
    QDate due;
    InvoiceStatus status = InvoiceStatus::open;
    std::vector<InvoiceLine> lines;
    std::vector<Attachment> attachments;

    static constexpr double vatRate = 0.19;
    [[nodiscard]] double net() const;
    [[nodiscard]] double vat() const { return net() * vatRate; }
    [[nodiscard]] double total() const { return net() + vat(); }
};

struct Customer {
    QString name;
    QString city;
    QString country;
    QString contact;
};

// The demo company's books as they stand when the server starts, newest invoice first.
[[nodiscard]] std::vector<Invoice> sampleInvoices();
[[nodiscard]] std::vector<Customer> sampleCustomers();

} // namespace corvane::demo
