#pragma once

#include "game/Components/IapShop/ProductId.h"

#include "engine/signals/GameEvent.h"

namespace game {

// A request to buy a paid product, for whoever has no configuration at hand.
struct RequestPurchaseEventData {
    ProductId productId = ProductId::Unknown;
};

// {"$type": "RequestPurchaseEvent"}
class RequestPurchaseEvent : public engine::GameEvent<const RequestPurchaseEventData&> {};

} // namespace game
