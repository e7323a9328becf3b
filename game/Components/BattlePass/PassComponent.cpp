/*
 * Works out battle-pass progress from the points currency and a list of cumulative thresholds, and
 * pays out claimed sets. Progress is computed afresh on every query, so only the two inspection
 * fields can lag behind the points. A claim arrives through the event, passes the checks in
 * ClaimReward, may go through a purchase, and ends in ClaimSet, which pays, marks the set and
 * raises the signal. Construct must have supplied a reward claimer before a claim can succeed.
 */
#include "game/Components/BattlePass/PassComponent.h"

#include "game/Components/BattlePass/IRewardClaimer.h"
#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void PassComponent::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("tiersCollection", tiersCollection);
    reader.ReadRef("passProgressVariable", passProgressVariable);
    reader.ReadRef("claimPassRewardEvent", claimPassRewardEvent);
}

void PassComponent::Construct(engine::Optional<IRewardClaimer> rewardClaimer) {
    _rewardClaimer = rewardClaimer.Get();
    // A repeated injection replaces the claimer but does not subscribe again, since a second
    // subscription would handle each claim twice.
    if (!_constructed) {
        _constructed = true;
        if (claimPassRewardEvent) _claimToken = claimPassRewardEvent->Subscribe([this](ClaimPassRewardData data) { ClaimReward(data); });
        if (passProgressVariable) _pointsToken = passProgressVariable->OnValueChanged.Subscribe([this](const CurrencyData&) { RefreshInspection(); });
    }
    RefreshInspection();
}

void PassComponent::Dispose() {
    if (!_constructed) return;
    // Clearing the flag lets a later Construct subscribe again.
    _constructed = false;
    if (claimPassRewardEvent) claimPassRewardEvent->Unsubscribe(_claimToken);
    if (passProgressVariable) passProgressVariable->OnValueChanged.Unsubscribe(_pointsToken);
    _claimToken = _pointsToken = 0;
    _rewardClaimer = nullptr;
}

int PassComponent::Points() const { return passProgressVariable ? passProgressVariable->Value().Coins : 0; }

// Checks neither the collection nor the index: callers must have ruled out a null collection and
// an index outside the threshold list.
int PassComponent::Required(int tierIndex) const {
    const auto& required = tiersCollection->RequiredPoints();
    return required[static_cast<std::size_t>(tierIndex)];
}

int PassComponent::GetCurrentTierIndex() const {
    if (!tiersCollection || !passProgressVariable) return 0;
    const int points = Points();
    const int count = static_cast<int>(tiersCollection->RequiredPoints().size());
    // Finds the first threshold above the points. With thresholds 10, 30 and 60, 45 points give
    // tier 2, and exactly 30 points also give tier 2, because a threshold that is met counts as
    // reached.
    for (int tier = 0; tier < count; ++tier) {
        if (points < Required(tier)) return tier;
    }
    return std::max(0, count - 1);
}

float PassComponent::GetTierProgress(int customTierIndex) const {
    if (!passProgressVariable) {
        engine::Log::Warning("PassProgressVariable is not assigned!");
        return 0.0f;
    }
    if (!tiersCollection) return 0.0f;
    const int tier = customTierIndex == -1 ? GetCurrentTierIndex() : customTierIndex;
    if (tier < 0 || tier >= static_cast<int>(tiersCollection->RequiredPoints().size())) return 0.0f;
    // Thresholds count from the start of the pass, so the previous one is subtracted to get
    // progress within the tier. With 10, 30 and 60, 45 points in tier 2 give (45 - 30) / (60 - 30)
    // = 0.5.
    const int previous = tier > 0 ? Required(tier - 1) : 0;
    const int span = Required(tier) - previous;
    // Two equal neighbouring thresholds, or a first one of 0, leave no span to divide by.
    if (span == 0) return 0.0f;
    // The clamp matters for a tier other than the current one: an earlier tier would exceed 1 and
    // a later one would fall below 0.
    return std::clamp(static_cast<float>(Points() - previous) / static_cast<float>(span), 0.0f, 1.0f);
}

float PassComponent::GetTotalProgress() const {
    if (!passProgressVariable || !tiersCollection) {
        engine::Log::Warning("PassProgressVariable or TiersCollection is not assigned!");
        return 0.0f;
    }
    if (tiersCollection->maxTiers <= 0) {
        engine::Log::Warning("Max tiers is 0 or negative. Check TiersCollection configuration.");
        return 0.0f;
    }
    if (IsBattlePassCompleted()) return 1.0f;
    // Each tier weighs the same, however many points it takes. With three tiers, tier 2 at 0.5
    // gives (2 + 0.5) / 3, about 0.83.
    const float total = (static_cast<float>(GetCurrentTierIndex()) + GetTierProgress(-1)) / static_cast<float>(tiersCollection->maxTiers);
    return std::clamp(total, 0.0f, 1.0f);
}

bool PassComponent::IsBattlePassCompleted() const {
    if (!tiersCollection || !passProgressVariable) return false;
    const int last = tiersCollection->maxTiers - 1;
    // A collection with fewer thresholds than tiers can never be completed.
    if (last < 0 || last >= static_cast<int>(tiersCollection->RequiredPoints().size())) return false;
    return Required(last) <= Points();
}

bool PassComponent::IsTierCompleted(int tierIndex) const { return GetTierProgress(tierIndex) >= 1.0f; }

bool PassComponent::CanClaimRewardAccordingToProgress(int tierIndex) const {
    if (!tiersCollection || !passProgressVariable) return false;
    if (tierIndex < 0 || tierIndex >= static_cast<int>(tiersCollection->RequiredPoints().size())) return false;
    return Required(tierIndex) <= Points();
}

bool PassComponent::CanClaimAnyReward() const {
    if (!tiersCollection || !passProgressVariable) return false;
    // The smaller of the two counts keeps Required inside the threshold list when maxTiers is
    // larger.
    const int tiers = std::min(tiersCollection->maxTiers, static_cast<int>(tiersCollection->RequiredPoints().size()));
    for (int tier = 0; tier < tiers; ++tier) {
        if (Required(tier) > Points()) continue;
        for (const PassTrackConfig* track : tiersCollection->tracks) {
            // Tracks may be shorter than the pass, so a tier beyond a track's end is skipped for
            // that track only.
            if (!track || tier >= track->GetTierCount()) continue;
            const TierRewardsConfig* set = track->TierRewards()[static_cast<std::size_t>(tier)];
            if (set && !set->IsClaimed()) return true;
        }
    }
    return false;
}

TierRewardsConfig* PassComponent::GetCurrentTierRewardsConfig(int trackIndex) const {
    return tiersCollection ? tiersCollection->GetTierRewardsConfig(trackIndex, GetCurrentTierIndex()) : nullptr;
}

void PassComponent::ClaimReward(const ClaimPassRewardData& data) {
    // Without a claimer nothing could be paid, so the claim stops before a purchase can start.
    if (!tiersCollection || !_rewardClaimer) {
        engine::Log::Warning("Required components are not assigned for reward claiming!");
        return;
    }
    PassTrackConfig* track = tiersCollection->GetTrack(data.trackIndex);
    TierRewardsConfig* set = track ? track->GetTierRewardsConfig(data.tierIndex) : nullptr;
    if (!track || !set) {
        engine::Log::Warning("Track or tier is not assigned!");
        return;
    }
    // Refused before any purchase starts: a set is claimed once, and only once its tier is reached.
    if (set->IsClaimed()) {
        engine::Log::Warning("[PassComponent] Tier {0} of track {1} is already claimed", data.tierIndex, data.trackIndex);
        return;
    }
    if (!CanClaimRewardAccordingToProgress(data.tierIndex)) {
        engine::Log::Warning("[PassComponent] Tier {0} is not reached yet; nothing is claimed", data.tierIndex);
        return;
    }
    // An owned track pays at once. Otherwise the set is paid only when the purchase callback runs,
    // which is why ClaimSet checks the claimed state again.
    if (track->IsPurchased()) {
        ClaimSet(set);
        return;
    }
    // The pass is an asset that lives for the run; the set too.
    track->TryPurchase([this, set](const PurchaseCallbackData*) { ClaimSet(set); }, nullptr, PURCHASE_SOURCE);
}

void PassComponent::ClaimSet(TierRewardsConfig* set) {
    // A purchase that reports success after a claim of the same set (or twice) pays nothing more.
    if (set->IsClaimed()) return;
    for (const auto& reward : set->GetAllRewardDatas()) {
        if (_rewardClaimer) _rewardClaimer->ClaimReward(reward.get());
    }
    // The set is marked before the signal goes out, so listeners run after both the payout and the
    // marking.
    set->SetClaimed(true);
    RewardClaimed.Invoke();
}

void PassComponent::RefreshInspection() {
    currentTierIndex = GetCurrentTierIndex();
    // The check avoids the warning that GetTierProgress logs when there is no points variable.
    currentTierProgress = passProgressVariable ? GetTierProgress(-1) : 0.0f;
}

} // namespace game
