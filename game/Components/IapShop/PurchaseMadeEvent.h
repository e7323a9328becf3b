#pragma once

#include "engine/signals/GameEvent.h"

namespace game {

class IapShopItemConfig;

// A successful purchase of a paid product, announced by its configuration.
struct PurchaseMadeEventData {
    IapShopItemConfig* itemConfig = nullptr;
};

// {"$type": "PurchaseMadeEvent"}
class PurchaseMadeEvent : public engine::GameEvent<const PurchaseMadeEventData&> {};

} // namespace game
