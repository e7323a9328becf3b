#pragma once

namespace game {

// The battle pass as the game reads it. Tier indices are 0-based; -1 means the current tier.
class IPassComponent {
public:
    virtual ~IPassComponent() = default;
    // Progress inside the tier, 0..1 (0 for an empty or unknown tier).
    virtual float GetTierProgress(int customTierIndex = -1) const = 0;
    // The whole pass, 0..1 (1 once completed).
    virtual float GetTotalProgress() const = 0;
    // The first tier not yet reached; the last one once every tier is reached.
    virtual int GetCurrentTierIndex() const = 0;
    // True when the points required by the last tier are at most the player's pass points.
    virtual bool IsBattlePassCompleted() const = 0;
    virtual bool IsTierCompleted(int tierIndex) const = 0;
    // Some reached tier holds a set (on any track, owned or not) that is not claimed yet.
    virtual bool CanClaimAnyReward() const = 0;
    // The tier's threshold is reached; says nothing of claims or ownership.
    virtual bool CanClaimRewardAccordingToProgress(int tierIndex) const = 0;
};

} // namespace game
