#pragma once

#include "game/Components/Combat/Health/Core/Data/DeathData.h"

#include "engine/signals/GameEvent.h"

namespace game::Combat::Events {

// An event asset carrying the combat death record ({"$type": "Combat/AssetDeathEvent"}); not the
// level loop's game::AssetDeathEvent. The kit never raises it; scenes may wire it.
class AssetDeathEvent : public engine::GameEvent<const Combat::Data::DeathData&> {};

} // namespace game::Combat::Events
