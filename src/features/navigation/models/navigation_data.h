#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// One authorized module or sub-entry. Reading never fails: texts default to empty, lists to empty.
class NavigationItem {
public:
    // Levels of items read, the top-level modules being level 1; children below the last level
    // are left out, so that an absurdly deep answer cannot exhaust the stack.
    static constexpr int maxDepth = 32;

    [[nodiscard]] static NavigationItem fromJson(const nlohmann::json& object);

    // The items of an array in order: each JSON object becomes an item, other elements are
    // skipped; a value that is no array gives none.
    [[nodiscard]] static std::vector<NavigationItem> items(const nlohmann::json& value);

    [[nodiscard]] const std::string& key() const { return key_; }
    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] const std::string& icon() const { return icon_; }
    [[nodiscard]] const std::string& route() const { return route_; }
    [[nodiscard]] const std::vector<NavigationItem>& children() const { return children_; }

    friend bool operator==(const NavigationItem&, const NavigationItem&) = default;

private:
    NavigationItem() = default;
    [[nodiscard]] static NavigationItem read(const nlohmann::json& object, int level);
    [[nodiscard]] static std::vector<NavigationItem> readItems(const nlohmann::json& value, int level);

    std::string key_;
    std::string title_;
    std::string icon_;
    std::string route_;
    std::vector<NavigationItem> children_;
};

// The modules the server authorizes for the signed-in user, in the order sent.
class NavigationData {
public:
    [[nodiscard]] static NavigationData fromJson(const nlohmann::json& object);

    [[nodiscard]] const std::vector<NavigationItem>& modules() const { return modules_; }
    [[nodiscard]] bool isAdmin() const { return isAdmin_; }
    // As the server counts them when it says so; otherwise the number of modules.
    [[nodiscard]] std::int64_t moduleCount() const { return moduleCount_; }

private:
    NavigationData() = default;

    std::vector<NavigationItem> modules_;
    bool isAdmin_ = false;
    std::int64_t moduleCount_ = 0;
};

} // namespace corvane
