/*
 * Sums the currency rewards of a list of entries and shows them as a row of items. Initialize
 * stores the list, GetCurrencyRewards folds it into totals through AddToDictionary, and
 * SpawnCurrencyRewards turns each total into an item and then sizes the container.
 */
#include "game/Scripts/UI/RoadMap/ClaimRewardGroup.h"

#include "game/Components/Rewards/CurrencyRewardData.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Scripts/Configs/Locations/LocationRewardConfig.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ClaimRewardGroup::Initialize(const LocationRewardList& entries) {
    _entries = entries;
    SpawnCurrencyRewards();
}

void ClaimRewardGroup::AddToDictionary(CurrencyTotals& totals, Currency* currency, int amount) {
    // A linear search over a vector keeps the order of first appearance: gold 50, gems 5, gold 30
    // end as gold 80, gems 5.
    for (auto& [known, sum] : totals) {
        if (known == currency) {
            sum += amount;
            return;
        }
    }
    totals.emplace_back(currency, amount);
}

ClaimRewardGroup::CurrencyTotals ClaimRewardGroup::GetCurrencyRewards() const {
    CurrencyTotals totals;
    for (const LocationRewardConfig* entry : _entries) {
        if (!entry) continue;
        for (const auto& data : entry->GetAllRewardDatas()) {
            // Rewards of other kinds fail the cast and are left out of the totals.
            const auto* reward = dynamic_cast<const CurrencyRewardData*>(data.get());
            if (reward && reward->Currency) AddToDictionary(totals, reward->Currency, reward->Amount);
        }
    }
    return totals;
}

void ClaimRewardGroup::SpawnCurrencyRewards() {
    engine::RectTransform* container = currencyItemsContainer.Get();
    const CurrencyTotals totals = GetCurrencyRewards();
    for (const auto& [currency, amount] : totals) {
        // Without a template nothing is spawned, but the width step below still runs.
        if (currencyItemTemplate.empty()) break;
        engine::GameObject* object = engine::Prefab::Instantiate(currencyItemTemplate, container);
        if (!object) continue;
        if (auto* item = object->GetComponent<CurrencyItem>()) item->Initialize(currency, amount, "x{0}");
    }
    if (!container || totals.size() > 1) return;
    // The fitter is switched off before the width is set, since it would otherwise size the
    // container to its content again.
    if (auto* fitter = container->gameObject()->GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
    container->SetSizeDelta({minContainerSizeWidth, container->sizeDelta().y});
}

} // namespace game
