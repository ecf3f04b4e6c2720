#pragma once

#include "features/dashboard/models/dashboard_data.h"

#include <string>
#include <string_view>

namespace corvane {

// An amount with two decimals, thousands grouped with commas, then a space and the currency:
// "1,234,567.50 AFN". Rounds the exact value of the floating-point number, ties away from zero.
[[nodiscard]] std::string money(const DashboardNumber& value, std::string_view currency);

// A count without grouping: a whole value in plain decimal, any other with one decimal ("12.3").
[[nodiscard]] std::string count(const DashboardNumber& value);

} // namespace corvane
