#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// The company a server says it serves; shown on the login screen and the web ERP screen.
class CompanyIdentity {
public:
    // Throws FormatException with the message of the first field that is wrong.
    [[nodiscard]] static CompanyIdentity fromJson(const nlohmann::json& object);

    [[nodiscard]] std::int64_t id() const { return id_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& currency() const { return currency_; }
    [[nodiscard]] const std::optional<std::string>& logo() const { return logo_; }

    friend bool operator==(const CompanyIdentity&, const CompanyIdentity&) = default;

private:
    CompanyIdentity() = default;

    std::int64_t id_ = 0;
    std::string name_;
    std::string currency_;
    std::optional<std::string> logo_;
};

// The server's answer to "who are you": its API version, whether a company is set up, and which.
class CompanyBootstrap {
public:
    // Throws FormatException with the message of the first field that is wrong.
    [[nodiscard]] static CompanyBootstrap fromJson(const nlohmann::json& object);

    [[nodiscard]] const std::string& apiVersion() const { return apiVersion_; }
    [[nodiscard]] bool configured() const { return configured_; }
    [[nodiscard]] const std::optional<CompanyIdentity>& company() const { return company_; }

    friend bool operator==(const CompanyBootstrap&, const CompanyBootstrap&) = default;

private:
    CompanyBootstrap() = default;

    std::string apiVersion_;
    bool configured_ = false;
    std::optional<CompanyIdentity> company_;
};

} // namespace corvane
