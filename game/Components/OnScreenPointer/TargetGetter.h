#pragma once

#include "game/Components/OnScreenPointer/IGetTarget.h"

#include "engine/assets/Asset.h"

namespace game {

class IBotSnakesGetter;
class ILocalSnakeGetter;

// The off-screen pointer's target: the head of the bot with the highest fight score (initial
// score included; the earlier bot wins a tie), while that score is at least the player's.
//   {"$type": "TargetGetter"}
class TargetGetter : public engine::Asset, public IGetTarget {
public:
    // Injection: the level's snakes (either may be null: then there is no target).
    void Construct(IBotSnakesGetter* botSnakesGetter, ILocalSnakeGetter* localSnakeGetter);
    // Forgets the level's snakes (the scene that injected them is going away).
    void Dispose();

    // The leading bot's head transform; null without bots, without a player's snake, or when the
    // player's score is above every bot's. Scans the bots once, allocating nothing.
    engine::Transform* GetTarget() const override;

private:
    IBotSnakesGetter* _botSnakesGetter = nullptr;
    ILocalSnakeGetter* _localSnakeGetter = nullptr;
};

} // namespace game
