#pragma once

#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopupParam.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class Currency;

// A self-contained totals row for any list of road-map entries: one currency item per currency
// ("x{amount}"), in order of first appearance.
class ClaimRewardGroup : public engine::Component {
public:
    // Currencies in order of first appearance with their summed amounts.
    using CurrencyTotals = std::vector<std::pair<Currency*, int>>;

    // Prefab name of a CurrencyItem template.
    std::string currencyItemTemplate;
    engine::Ref<engine::RectTransform> currencyItemsContainer;
    float minContainerSizeWidth = 300.0f;

    // Keeps the entries and spawns their totals.
    void Initialize(const LocationRewardList& entries);
    // One item per currency under the container; with at most one currency the container stops
    // fitting its content and takes minContainerSizeWidth as its width.
    void SpawnCurrencyRewards();
    CurrencyTotals GetCurrencyRewards() const;
    static void AddToDictionary(CurrencyTotals& totals, Currency* currency, int amount);

protected:
    bool WantsUpdate() const override { return false; }

private:
    LocationRewardList _entries;
};

} // namespace game
