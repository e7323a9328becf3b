#pragma once

#include "game/Components/GameLoop/Conditions/LevelTypeCondition.h"

namespace engine {
class FloatVariable;
}

namespace game {

// Met when the round timer has reached zero.
//   {"$type": "TimerWinCondition", "timerVariable": {"$ref": "Gameplay/GameLoop/RoundTimer"}}
class TimerWinCondition : public LevelTypeCondition {
public:
    engine::FloatVariable* timerVariable = nullptr;

    // Records and answers (value <= 0), or met when forced; never met without a timer.
    bool IsMet() override;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
