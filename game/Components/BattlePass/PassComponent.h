#pragma once

#include "game/Components/BattlePass/ClaimPassRewardEvent.h"
#include "game/Components/BattlePass/IPassComponent.h"

#include "engine/assets/Asset.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

namespace game {

class Currency;
class IRewardClaimer;
class PassTrackConfig;
class TierRewardsConfig;
class TiersCollection;

// The battle pass: tiers and progress computed on demand from the points currency and the tiers
// collection, and the claims raised on the claim event (paid through the reward claimer; a set of
// a track that is not owned first buys the track). Bound by the battle-pass installer, injected when
// its container starts, disposed with it. Fields: "tiersCollection", "passProgressVariable",
// "claimPassRewardEvent" (each {"$ref"}).
class PassComponent : public engine::Asset, public IPassComponent {
public:
    static constexpr const char* PURCHASE_SOURCE = "battle_pass";
    // Raised after every claimed set, whichever pass claimed it.
    static inline engine::Signal<> RewardClaimed;

    TiersCollection* tiersCollection = nullptr;
    Currency* passProgressVariable = nullptr;
    ClaimPassRewardEvent* claimPassRewardEvent = nullptr;
    // Copies of the current tier and its progress, for inspection only.
    int currentTierIndex = 0;
    float currentTierProgress = 0.0f;

    void Deserialize(const engine::AssetReader& reader) override;
    // Keeps the claimer and follows the claim event and the points (once, however often injected).
    void Construct(engine::Optional<IRewardClaimer> rewardClaimer);
    // Stops following both.
    void Dispose();

    float GetTierProgress(int customTierIndex = -1) const override;
    float GetTotalProgress() const override;
    int GetCurrentTierIndex() const override;
    bool IsBattlePassCompleted() const override;
    bool IsTierCompleted(int tierIndex) const override;
    bool CanClaimAnyReward() const override;
    bool CanClaimRewardAccordingToProgress(int tierIndex) const override;
    // The track's set for the current tier (null when missing).
    TierRewardsConfig* GetCurrentTierRewardsConfig(int trackIndex) const;

    // The claim event's handler.
    void ClaimReward(const ClaimPassRewardData& data);

private:
    int Points() const;
    int Required(int tierIndex) const;
    void ClaimSet(TierRewardsConfig* set);
    void RefreshInspection();

    IRewardClaimer* _rewardClaimer = nullptr;
    bool _constructed = false;
    engine::SubscriptionToken _claimToken = 0;
    engine::SubscriptionToken _pointsToken = 0;
};

} // namespace game
