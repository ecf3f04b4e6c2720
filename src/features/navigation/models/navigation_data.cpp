#include "features/navigation/models/navigation_data.h"

#include "core/json/json_text.h"
#include "core/json/lenient_readers.h"

namespace corvane {

NavigationItem NavigationItem::fromJson(const nlohmann::json& object)
{
    return read(object, 1);
}

std::vector<NavigationItem> NavigationItem::items(const nlohmann::json& value)
{
    return readItems(value, 1);
}

NavigationItem NavigationItem::read(const nlohmann::json& object, int level)
{
    NavigationItem item;
    item.key_ = textForm(member(object, "key"));
    item.title_ = textForm(member(object, "title"));
    item.icon_ = textForm(member(object, "icon"));
    item.route_ = textForm(member(object, "route"));
    if (level < maxDepth)
        item.children_ = readItems(member(object, "children"), level + 1);
    return item;
}

std::vector<NavigationItem> NavigationItem::readItems(const nlohmann::json& value, int level)
{
    std::vector<NavigationItem> list;
    if (!value.is_array())
        return list;
    for (const auto& element : value)
        if (element.is_object())
            list.push_back(read(element, level));
    return list;
}

NavigationData NavigationData::fromJson(const nlohmann::json& object)
{
    NavigationData data;
    data.modules_ = NavigationItem::items(member(object, "modules"));
    data.isAdmin_ = isJsonTrue(member(object, "is_admin"));
    const auto& count = member(object, "module_count");
    const auto stated = count.is_null() ? std::nullopt : parseWholeInteger(textForm(count));
    data.moduleCount_ = stated.value_or(static_cast<std::int64_t>(data.modules_.size()));
    return data;
}

} // namespace corvane
