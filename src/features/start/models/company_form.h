#pragma once

#include "features/company/models/company_connection.h"

#include <string>
#include <string_view>
#include <variant>

namespace corvane {

// What the user typed to choose a company, checked before anything is opened.
struct CompanyFormInput {
    std::string apiBaseUrl;
    std::string companyId;
    std::string companyName;
};

// One message per field; empty where the field is fine.
struct CompanyFormErrors {
    std::string apiBaseUrl;
    std::string companyId;
    std::string companyName;

    friend bool operator==(const CompanyFormErrors&, const CompanyFormErrors&) = default;
};

namespace CompanyForm {

inline constexpr std::string_view addressRequired = "Enter your company's sign-in address.";
inline constexpr std::string_view addressNotAUri = "Enter a web address such as https://erp.example.com/api/v1/.";
inline constexpr std::string_view idRequired = "Enter the company ID.";
inline constexpr std::string_view idNotAUuid = "The company ID is a UUID such as 123e4567-e89b-12d3-a456-426614174000.";
inline constexpr std::string_view nameRequired = "Enter the company name.";
inline constexpr std::string_view nameTooLong = "The company name can be at most 120 characters.";
inline constexpr std::size_t maxNameLength = 120;

// The connection the input describes, or the message of every field that is wrong.
// Surrounding white space is ignored and the ID is compared without regard to letter case.
[[nodiscard]] std::variant<CompanyConnection, CompanyFormErrors> check(const CompanyFormInput& input);

// True when a stored connection still passes every check a typed one must pass.
[[nodiscard]] bool isUsable(const CompanyConnection& connection);

} // namespace CompanyForm
} // namespace corvane
