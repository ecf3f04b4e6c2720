#include "demo_erp_records.h"

#include <numeric>

namespace corvane::demo {

double Invoice::net() const
{
    return std::accumulate(lines.begin(), lines.end(), 0.0,
                           [](double sum, const InvoiceLine& line) { return sum + line.quantity * line.unitPrice; });
}

std::vector<Invoice> sampleInvoices()
{
    using enum InvoiceStatus;
    const auto day = [](int month, int dayOfMonth) { return QDate(2026, month, dayOfMonth); };
    return {
        {"INV-2026-0412", "Alder & Finch Outfitters", day(12, 1), day(12, 31), open,
         {{"Darjeeling first flush tea, 24 × 250 g", 6, 189.00}, {"Assam breakfast blend, 24 × 500 g", 4, 214.50},
          {"Freight and insurance", 1, 145.00}},
         {{"purchase-order-AF-7781.pdf", 182'340}}},
        {"INV-2026-0411", "Baltic Amber Foods", day(11, 28), day(12, 28), open,
         {{"Smoked sprats in oil, case of 48", 20, 96.40}, {"Rye crispbread, case of 36", 12, 54.80}},
         {}},
        {"INV-2026-0410", "Casa Lusitana Importadora", day(11, 20), day(12, 5), overdue,
         {{"Cold-pressed olive oil, 12 × 1 l", 30, 118.00}, {"Dried Mission figs, 10 kg", 8, 92.50},
          {"Freight and insurance", 1, 260.00}},
         {{"delivery-note-CL-5530.pdf", 96'512}, {"pallet-photo.jpg", 1'204'882}}},
        {"INV-2026-0409", "Fjordline Provisions", day(11, 14), day(12, 14), paid,
         {{"Wild blueberry preserve, 24 × 340 g", 15, 71.20}, {"Cloudberry jam, 12 × 220 g", 10, 88.00}},
         {}},
        {"INV-2026-0408", "Maison Verlaine Épicerie", day(11, 6), day(12, 6), paid,
         {{"Earl Grey, loose leaf, 10 × 1 kg", 5, 236.00}, {"Acacia honey, 12 × 500 g", 9, 102.30}},
         {{"signed-receipt.pdf", 64'208}}},
        {"INV-2026-0407", "Rheinhafen Handelskontor", day(10, 29), day(11, 28), overdue,
         {{"Roasted hazelnuts, 25 kg sack", 12, 187.00}, {"Marzipan loaves, case of 40", 6, 148.60},
          {"Freight and insurance", 1, 190.00}},
         {}},
        {"INV-2026-0406", "Alder & Finch Outfitters", day(10, 21), day(11, 20), paid,
         {{"Ceylon orange pekoe, 24 × 250 g", 8, 176.40}},
         {}},
    };
}

std::vector<Customer> sampleCustomers()
{
    return {
        {"Alder & Finch Outfitters", "Bristol", "United Kingdom", "Harriet Coles"},
        {"Baltic Amber Foods", "Gdańsk", "Poland", "Tomasz Wiśniewski"},
        {"Casa Lusitana Importadora", "Porto", "Portugal", "Inês Carvalho"},
        {"Fjordline Provisions", "Bergen", "Norway", "Sigrid Halvorsen"},
        {"Maison Verlaine Épicerie", "Lyon", "France", "Camille Verlaine"},
        {"Rheinhafen Handelskontor", "Köln", "Germany", "Jonas Brandt"},
    };
}

} // namespace corvane::demo
