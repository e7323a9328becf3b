#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include <string>

namespace game {

// The toolkit's string helpers.
class Extensions {
public:
    // "LevelStart" -> "level_start": each upper-case letter lower-cased, with "_" before it unless it is
    // first or follows "_"; "" for "".
    static std::string FormatToLowerWithUnderscore(const std::string& text);
    // "key:value, " per entry, both lower-cased, in order.
    static std::string FormatToLowerStringWithColon(const DesignEventValueList& values);
    // The values as a compact JSON object, in order.
    static std::string ToJson(const DesignEventValueList& values);
};

// The toolkit's product-type helper.
class Utils {
public:
    // 0, 1, 2 map to Consumable, NonConsumable, Subscription; any other value throws
    // std::out_of_range naming "itemType" (a store reporting an unknown kind is a programming error).
    static ProductType ToWexoProductType(int itemType);
};

} // namespace game
