#pragma once

#include "game/Components/Rewards/BaseRewardData.h"

#include "engine/signals/GameEvent.h"

#include <memory>

namespace game {

// The payload of a take-reward request.
struct TakeRewardEventData {
    std::shared_ptr<BaseRewardData> rewardData;
};

// Asks the reward handler to grant the payload's reward (raised by the road map's reward items).
class AssetTakeRewardEvent : public engine::GameEvent<const TakeRewardEventData&> {};

} // namespace game
