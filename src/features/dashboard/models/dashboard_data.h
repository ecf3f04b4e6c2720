#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace corvane {

// A figure as the server gave it: a whole number, or a floating-point one.
using DashboardNumber = std::variant<std::int64_t, double>;

// The dashboard answer as it came. Every accessor reads it anew through a fixed list of places
// ("first present wins": the first value that is present and not null is taken, usable or not)
// and never fails.
class DashboardData {
public:
    // Wraps the decoded answer without copying it; anything but a JSON object reads as an empty one.
    [[nodiscard]] static DashboardData fromJson(nlohmann::json object);

    [[nodiscard]] const nlohmann::json& company() const;
    [[nodiscard]] std::string companyName() const;
    [[nodiscard]] std::string currency() const;
    [[nodiscard]] DashboardNumber sales() const;
    [[nodiscard]] DashboardNumber profit() const;
    [[nodiscard]] DashboardNumber purchases() const;
    [[nodiscard]] DashboardNumber forecast() const;
    [[nodiscard]] DashboardNumber customers() const;
    [[nodiscard]] DashboardNumber products() const;
    [[nodiscard]] DashboardNumber warehouses() const;

    // A JSON object unchanged; anything else, null included, an empty object.
    [[nodiscard]] static const nlohmann::json& map(const nlohmann::json& value);
    // The trimmed text form (null as empty text), or `fallback` when that is empty.
    [[nodiscard]] static std::string text(const nlohmann::json& value, const std::string& fallback);
    // A JSON number unchanged; otherwise its text form without commas, read as a whole number,
    // else as a floating-point number, else 0.
    [[nodiscard]] static DashboardNumber number(const nlohmann::json& value);

private:
    explicit DashboardData(std::shared_ptr<const nlohmann::json> root) : root_(std::move(root)) {}

    // The value under a top-level key, and under a key of a nested group ("financials", "counts").
    [[nodiscard]] const nlohmann::json& top(const char* key) const;
    [[nodiscard]] const nlohmann::json& inGroup(const char* group, const char* key) const;

    std::shared_ptr<const nlohmann::json> root_;
};

} // namespace corvane
