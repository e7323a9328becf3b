/*
 * Adds up the rewards of the entries handed over one by one and pays the sums on a claim. Each
 * reward goes to the first live total that accepts it, or else to a new one spawned from a
 * template, while rewards that are not currency are also queued apart, because their totals are
 * only for display. A claim empties neither list, so it belongs once between filling the group and
 * ClearRewards or Dispose.
 */
#include "game/Scripts/UI/RoadMap/TotalRewardsGroup.h"

#include "game/Components/Rewards/AssetTakeRewardEvent.h"
#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Scripts/Configs/Locations/LocationRewardConfig.h"
#include "game/Scripts/UI/RoadMap/CurrencyRewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

int AmountOf(const BaseRewardData& data) {
    const auto* currency = dynamic_cast<const CurrencyRewardData*>(&data);
    return currency ? currency->Amount : 1;
}

} // namespace

std::vector<CurrencyRewardItem*> TotalRewardsGroup::items() const {
    std::vector<CurrencyRewardItem*> alive;
    // A total destroyed elsewhere resolves to null and is left out, so callers can use each
    // returned pointer unchecked.
    for (const auto& item : _items) {
        if (CurrencyRewardItem* total = item.Get()) alive.push_back(total);
    }
    return alive;
}

void TotalRewardsGroup::AddReward(const LocationRewardConfig* entry) {
    // Started only when idle, so entries that follow closely do not restart an effect already
    // running.
    if (engine::UiParticleSystem* particles = effect.Get(); particles && !particles->isPlaying()) particles->Play();
    if (!entry) return;
    for (const auto& data : entry->GetAllRewardDatas()) {
        if (!data) continue;
        // Queued before looking for a total, so that the reward is granted even when no template
        // can show it.
        if (!dynamic_cast<const CurrencyRewardData*>(data.get())) _otherRewards.push_back(data);
        CurrencyRewardItem* total = nullptr;
        for (CurrencyRewardItem* item : items()) {
            if (item->CanClaim(data.get())) {
                total = item;
                break;
            }
        }
        // With entries of 50 and 30 in one currency, the first creates a total holding 50 and the
        // second finds it through CanClaim and raises it to 80.
        if (total) total->AddAmount(AmountOf(*data));
        else CreateNewRewardItem(data.get());
    }
}

void TotalRewardsGroup::CreateNewRewardItem(const BaseRewardData* data) {
    if (!data) return;
    const RewardTemplate* chosen = nullptr;
    for (const RewardTemplate& candidate : rewardTemplates) {
        if (candidate.rewardType == data->RewardType()) {
            chosen = &candidate;
            break;
        }
    }
    if (!chosen || chosen->_template.empty()) return;
    engine::GameObject* object = engine::Prefab::Instantiate(chosen->_template, rewardsContainer.Get());
    if (!object) return;
    auto* item = object->GetComponent<CurrencyRewardItem>();
    if (!item) {
        engine::GameObject::Destroy(object);
        return;
    }
    item->Initialize(data);
    item->AddAmount(AmountOf(*data));
    _items.emplace_back(item);
}

void TotalRewardsGroup::ClaimRewards(int modifier) {
    for (CurrencyRewardItem* item : items()) item->Claim(modifier);
    // The totals have been claimed by now, so a missing event holds back only the queued kinds,
    // and it is no error when none are queued.
    if (!_otherRewards.empty() && !takeRewardEvent) {
        engine::Log::Error("[TotalRewardsGroup] No take-reward event; {0} rewards are not granted", _otherRewards.size());
        return;
    }
    for (const auto& reward : _otherRewards) takeRewardEvent->Raise(TakeRewardEventData{reward});
}

void TotalRewardsGroup::ClearRewards() {
    for (CurrencyRewardItem* item : items()) engine::GameObject::Destroy(item->gameObject());
    _items.clear();
    _otherRewards.clear();
}

void TotalRewardsGroup::Dispose() {
    if (engine::UiParticleSystem* particles = effect.Get()) particles->Stop();
    ClearRewards();
}

} // namespace game
