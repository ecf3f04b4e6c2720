#include "features/navigation/presentation/module_icon.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvane {
namespace {

constexpr std::array<std::pair<std::string_view, Glyph>, 27> icons{{
    {"dashboard", {Icon::dashboard}},
    {"accounting", {Icon::accountBalance}},
    {"treasury", {Icon::accountBalanceWallet}},
    {"sales", {Icon::trendingUp}},
    {"purchases", {Icon::shoppingCart}},
    {"inventory", {Icon::warehouse}},
    {"production", {Icon::precisionManufacturing}},
    {"customers", {Icon::groups}},
    {"reports", {Icon::analytics}},
    {"users", {Icon::manageAccounts}},
    {"income", {Icon::southWest}},
    {"expenses", {Icon::northEast}},
    {"cash", {Icon::payments}},
    {"bank", {Icon::accountBalance}},
    {"customer_accounts", {Icon::receiptLong}},
    {"quotations", {Icon::requestQuote}},
    {"orders", {Icon::assignment}},
    {"invoices", {Icon::receipt}},
    {"cash_sales", {Icon::pointOfSale}},
    {"credit_sales", {Icon::creditScore}},
    {"price_list", {Icon::priceChange}},
    {"returns", {Icon::keyboardReturn}},
    {"products", {Icon::inventoryBox}},
    {"warehouses", {Icon::warehouse, GlyphStyle::outlined}},
    {"current_stock", {Icon::inventory}},
    {"history", {Icon::history}},
    {"inventory_reports", {Icon::barChart}},
}};

} // namespace

Glyph moduleIcon(std::string_view iconKey)
{
    const auto found =
        std::find_if(icons.begin(), icons.end(), [iconKey](const auto& entry) { return entry.first == iconKey; });
    return found != icons.end() ? found->second : Glyph{Icon::gridView};
}

} // namespace corvane
