#include "features/company/models/company_connection.h"

namespace corvane {

std::string_view toText(CompanyLaunchMode mode)
{
    switch (mode) {
    case CompanyLaunchMode::webErp:
        return "web_erp";
    }
    return {};
}

std::optional<CompanyLaunchMode> companyLaunchModeFromText(std::string_view text)
{
    if (text == "web_erp")
        return CompanyLaunchMode::webErp;
    return std::nullopt;
}

bool isCompanyIdText(std::string_view text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dashPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hexDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (dashPlace ? c != '-' : !hexDigit)
            return false;
    }
    return true;
}

} // namespace corvane
