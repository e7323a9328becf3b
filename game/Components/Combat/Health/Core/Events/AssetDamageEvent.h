#pragma once

#include "game/Components/Combat/Health/Core/Data/DamageData.h"

#include "engine/signals/GameEvent.h"

namespace game::Combat::Events {

// An event asset carrying one damage record ({"$type": "Combat/AssetDamageEvent"}). The kit never
// raises it; scenes may wire it.
class AssetDamageEvent : public engine::GameEvent<Combat::DamageData&> {};

} // namespace game::Combat::Events
