#include "features/navigation/models/navigation_data.h"

#include <gtest/gtest.h>

#include <string>

using corvane::NavigationData;
using corvane::NavigationItem;
using nlohmann::json;

TEST(NavigationData, AnEmptyAnswerHasNoModules)
{
    const auto data = NavigationData::fromJson(json::object());
    EXPECT_TRUE(data.modules().empty());
    EXPECT_FALSE(data.isAdmin());
    EXPECT_EQ(data.moduleCount(), 0);
}

TEST(NavigationData, KeepsObjectModulesInOrderAndSkipsTheRest)
{
    const auto data = NavigationData::fromJson(json::parse(R"({"api_version": "1", "modules": [
        {"key": "sales", "title": "Sales", "icon": "point_of_sale", "route": "/sales/",
         "permission_module": "sales", "permission_actions": ["view"]},
        "text", 5, null, [],
        {"key": "cash"}]})"));
    ASSERT_EQ(data.modules().size(), 2u);
    const auto& sales = data.modules()[0];
    EXPECT_EQ(sales.key(), "sales");
    EXPECT_EQ(sales.title(), "Sales");
    EXPECT_EQ(sales.icon(), "point_of_sale");
    EXPECT_EQ(sales.route(), "/sales/");
    EXPECT_EQ(data.modules()[1].key(), "cash");
    EXPECT_EQ(data.modules()[1].title(), "");
    EXPECT_EQ(data.moduleCount(), 2);
}

TEST(NavigationData, ModuleCountComesFromTheServerOnlyAsAWholeInteger)
{
    const struct {
        json count;
        std::int64_t expected;
    } cases[] = {
        {9, 9},
        {"9", 9},
        {" +9 ", 9},
        {"-2", -2},
        {"0x0A", 10},
        {json::parse("9.0"), 3},
        {9.5, 3},
        {"nine", 3},
        {"", 3},
        {nullptr, 3},
        {true, 3},
        {json::array({9}), 3},
        {"9223372036854775808", 3},
    };
    for (const auto& c : cases) {
        const json body = {{"modules", json::array({{{"key", "a"}}, {{"key", "b"}}, {{"key", "c"}}})},
                           {"module_count", c.count}};
        EXPECT_EQ(NavigationData::fromJson(body).moduleCount(), c.expected) << c.count.dump();
    }
}

TEST(NavigationData, OnlyTheJsonValueTrueMakesAnAdministrator)
{
    EXPECT_TRUE(NavigationData::fromJson({{"is_admin", true}}).isAdmin());
    for (const auto& value : {json("true"), json(1), json(nullptr), json(false)})
        EXPECT_FALSE(NavigationData::fromJson({{"is_admin", value}}).isAdmin()) << value.dump();
}

TEST(NavigationData, ItemTextsAreTextFormsAndNullIsEmpty)
{
    const auto item = NavigationItem::fromJson(
        json::parse(R"({"key": 12, "title": null, "icon": 2.0, "route": " /x/ ", "children": {"key": "c"}})"));
    EXPECT_EQ(item.key(), "12");
    EXPECT_EQ(item.title(), "");
    EXPECT_EQ(item.icon(), "2.0");
    EXPECT_EQ(item.route(), " /x/ ");
    EXPECT_TRUE(item.children().empty());
}

TEST(NavigationData, ReadsChildrenOfChildren)
{
    const auto modules = NavigationItem::items(json::parse(R"([{"key": "sales", "children": [
        {"key": "orders", "children": [{"key": "open"}, "skip", {"key": "closed"}]}, 7]}])"));
    ASSERT_EQ(modules.size(), 1u);
    ASSERT_EQ(modules[0].children().size(), 1u);
    const auto& orders = modules[0].children()[0];
    EXPECT_EQ(orders.key(), "orders");
    ASSERT_EQ(orders.children().size(), 2u);
    EXPECT_EQ(orders.children()[0].key(), "open");
    EXPECT_EQ(orders.children()[1].key(), "closed");
    EXPECT_TRUE(NavigationItem::items(json::object()).empty());
}

namespace {

// Items nested `depth` levels deep, each keyed by its level.
std::string nestedModules(int depth)
{
    std::string text = R"({"modules": )";
    for (int level = 1; level <= depth; ++level)
        text += R"([{"key": ")" + std::to_string(level) + R"(", "children": )";
    text += "[]";
    for (int level = 1; level <= depth; ++level)
        text += "}]";
    return text + "}";
}

int levelsRead(const NavigationData& data)
{
    int levels = 0;
    for (const auto* items = &data.modules(); !items->empty(); items = &items->front().children()) {
        ++levels;
        EXPECT_EQ(items->front().key(), std::to_string(levels));
    }
    return levels;
}

} // namespace

TEST(NavigationData, ReadsChildrenOnlyDownToTheDepthBound)
{
    constexpr int bound = NavigationItem::maxDepth;
    EXPECT_EQ(levelsRead(NavigationData::fromJson(json::parse(nestedModules(bound)))), bound);
    EXPECT_EQ(levelsRead(NavigationData::fromJson(json::parse(nestedModules(bound + 1)))), bound);
    // Far deeper than any stack would take if every level were read.
    EXPECT_EQ(levelsRead(NavigationData::fromJson(json::parse(nestedModules(200000)))), bound);
}
