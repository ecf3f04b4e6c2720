#include "core/json/strict_json.h"

#include <algorithm>
#include <limits>

namespace corvane {

bool hasExactKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys)
{
    // Keys of a decoded object are unique, so equal counts and membership make equal sets.
    if (!object.is_object() || object.size() != keys.size())
        return false;
    for (const auto& [key, value] : object.items())
        if (std::ranges::find(keys, std::string_view(key)) == keys.end())
            return false;
    return true;
}

bool isInt64(const nlohmann::json& value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return value.is_number_integer();
}

} // namespace corvane
