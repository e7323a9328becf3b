#pragma once

#include "engine/signals/GameEvent.h"

namespace game {

// Which set to claim: a tier of a track.
struct ClaimPassRewardData {
    int tierIndex = 0;
    int trackIndex = 0;
};

// The only way to claim a battle-pass set; the raiser checks that the set is reached and unclaimed.
class ClaimPassRewardEvent : public engine::GameEvent<ClaimPassRewardData> {};

} // namespace game
