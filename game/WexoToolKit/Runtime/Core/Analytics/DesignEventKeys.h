#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"

namespace game {

// The value keys of design events: the bus keys, but the product id and type become "inapp_id" and
// "inapp_type", and the level-start count is "level_count"; a few keys are the design events' own.
struct DesignEventKeys : ObservableEventKeys {
    static constexpr const char* LevelStartCount = ObservableEventKeys::LevelCount;
    static constexpr const char* LevelPreviousNumber = "level_previous_number";
    static constexpr const char* PurchaseType = "inapp_type";
    static constexpr const char* PurchaseProductId = "inapp_id";
    static constexpr const char* PurchaseAmount = "purchase_amount";
    static constexpr const char* Result = "result";
    static constexpr const char* Currency = "currency";
    static constexpr const char* Price = "price";
    static constexpr const char* Playtime = "playtime";
    static constexpr const char* AccrualName = "accrual_name";
    static constexpr const char* AccrualAmount = "accrual_amount";
    static constexpr const char* AccrualSource = "accrual_source";
    static constexpr const char* AccrualType = "accrual_type";
    static constexpr const char* RemoteConfigVersion = "ab_id";
};

} // namespace game
