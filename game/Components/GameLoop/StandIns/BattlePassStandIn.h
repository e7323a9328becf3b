#pragma once

#include "game/Components/BattlePass/IPassComponent.h"

namespace game {

// Answers for the battle pass until it is built: complete or not, as configured.
class BattlePassStandIn : public IPassComponent {
public:
    bool completed = false;

    bool IsBattlePassCompleted() const override { return completed; }
};

} // namespace game
