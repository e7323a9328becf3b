#pragma once

#include "game/AmazonFireTvHelper/Input/IChangeInteraction.h"
#include "game/Components/Selector/Core/BaseScrollItem.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/UI/Shop/IShopPassAccess.h"

#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class IShopPassAccess;
class ShopItem;

// One page of the shop's grid: its cells, made from each item's template (the item's own, else
// its sub-category's). A claimed battle-pass tier refreshes every cell.
class ShopItemsPageItem : public BaseScrollItem, public IChangeInteraction {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScrollItem)

    engine::Signal<ShopItem*> OnItemClicked;
    engine::Ref<engine::Transform> container;

    // Builds the page's cells at once.
    void Initialize(SubCategory* subCategory, ShopData::CategoryData* category, std::vector<ItemData*> items);
    // Cell i counts as clicked; an index out of range is logged.
    void SelectItem(int index);
    // Every cell refreshes; only `selected` keeps its outline.
    void UpdateItems(const ShopItem* selected);
    // Only `selected` shows its outline.
    void SetSelected(const ShopItem* selected);
    void SetInteraction(bool interactable) override;

    engine::RectTransform* ItemRect() const override;
    engine::CanvasGroup* ItemCanvasGroup() const override;
    const std::vector<engine::Ref<ShopItem>>& Cells() const { return _cells; }
    int SelectedIndex() const { return _selectedIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Construct(engine::DiContainer* container, engine::Optional<IShopPassAccess> passAccess);
    void SpawnItems();
    void ClearItems();
    void OnRewardClaimed();

    engine::DiContainer* _container = nullptr;
    engine::Signal<>* _rewardClaimed = nullptr;
    engine::SubscriptionToken _claimToken = 0;
    SubCategory* _subCategory = nullptr;
    ShopData::CategoryData* _category = nullptr;
    std::vector<ItemData*> _items;
    std::vector<engine::Ref<ShopItem>> _cells;
    std::vector<engine::SubscriptionToken> _cellTokens;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    int _selectedIndex = -1;
};

} // namespace game
