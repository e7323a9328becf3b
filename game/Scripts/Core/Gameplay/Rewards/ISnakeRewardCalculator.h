#pragma once

namespace game {

// Turns the finished round into its currency rewards.
class ISnakeRewardCalculator {
public:
    virtual ~ISnakeRewardCalculator() = default;
    // Replaces the stored round rewards with this round's.
    virtual void FillRewards() = 0;
};

} // namespace game
