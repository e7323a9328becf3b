#pragma once

#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopupParam.h"

#include "engine/signals/GameEvent.h"

namespace game {

// Opens the road-map rewarding popup with the entries to pay.
//   {"$type": "RoadmapRewardingPopupEvent"}
class RoadmapRewardingPopupEvent : public engine::GameEvent<RoadmapRewardingPopupParam> {};

} // namespace game
