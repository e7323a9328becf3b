#pragma once

#include "game/Components/Selector/Core/UIScroller.h"

#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class EvolutionProduct;

// The lobby's evolution carousel: one item per evolution, in list order, the second one at the
// centre; the title line names the evolution nearest the centre.
class ScrollItemSelector : public UIScroller {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void HandleClosestItemChanged(BaseScrollItem* item);

protected:
    void SpawnItems() override;
    void ClearItems() override;
    void OnDestroy() override;

private:
    friend class ShopScreenSetup;
    friend struct ScrollItemSelectorTestAccess;

    // The prefab of one EvolutionScrollItem.
    std::string _evolutionScrollItemTemplate;
    std::vector<EvolutionProduct*> _evolutionConfigs;
    engine::Ref<engine::Text> _selectedItemTitle;

    engine::DiContainer* _container = nullptr;
    engine::SubscriptionToken _closestToken = 0;
};

} // namespace game
