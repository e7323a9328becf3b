/*
 * Builds one page of shop cells and passes their clicks on as the page's own OnItemClicked.
 * Initialize takes over the item list and spawns a cell for each item that has a usable template.
 * Cells and their click tokens sit in two vectors that share an index, so they must grow and be
 * cleared together. Refreshes arrive either from the owner through UpdateItems, which also sets
 * the outline, or from the claimed-reward signal, which leaves the outline alone.
 */
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"

#include "game/Scripts/UI/Shop/IShopPassAccess.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShopItemsPageItem::Construct(engine::DiContainer* container, engine::Optional<IShopPassAccess> passAccess) {
    _container = container;
    // Without a battle-pass binding _rewardClaimed stays null, and OnDestroy then has nothing to
    // unsubscribe.
    if (!passAccess.Get()) return;
    // The notice outlives the scene's container, which may go before the page does.
    _rewardClaimed = &passAccess.Get()->RewardClaimed();
    engine::Ref<ShopItemsPageItem> self(this);
    _claimToken = _rewardClaimed->Subscribe([self] {
        if (ShopItemsPageItem* page = self.Get()) page->OnRewardClaimed();
    });
}

// Until this has run, ItemCanvasGroup returns null and SetInteraction has no effect.
void ShopItemsPageItem::Awake() { _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>(); }

void ShopItemsPageItem::OnDestroy() {
    if (_rewardClaimed && _claimToken != 0) _rewardClaimed->Unsubscribe(_claimToken);
    _claimToken = 0;
}

engine::RectTransform* ShopItemsPageItem::ItemRect() const { return dynamic_cast<engine::RectTransform*>(transform()); }

engine::CanvasGroup* ShopItemsPageItem::ItemCanvasGroup() const { return _canvasGroup.Get(); }

void ShopItemsPageItem::Initialize(SubCategory* subCategory, ShopData::CategoryData* category, std::vector<ItemData*> items) {
    _subCategory = subCategory;
    _category = category;
    _items = std::move(items);
    SpawnItems();
}

void ShopItemsPageItem::ClearItems() {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        // A cell may already have been destroyed elsewhere; its Ref then gives null and only its
        // entries are dropped.
        if (ShopItem* cell = _cells[i].Get()) {
            cell->OnClicked.Unsubscribe(_cellTokens[i]);
            engine::GameObject::Destroy(cell->gameObject());
        }
    }
    _cells.clear();
    _cellTokens.clear();
}

void ShopItemsPageItem::SpawnItems() {
    // Clearing first lets Initialize be called again on a page that already has cells.
    ClearItems();
    engine::Transform* parent = container.Get() ? container.Get() : transform();
    const ItemSkinImageData imageData = _category ? _category->GetItemSkinImageData() : ItemSkinImageData{};
    engine::Ref<ShopItemsPageItem> self(this);
    for (ItemData* item : _items) {
        const engine::PrefabReference& custom = item->CustomShopItem();
        // The item's own template comes first, then the sub-category's, then an empty name, which
        // leads to the error below. The conditional yields a temporary string, and binding it to
        // the const reference keeps it alive for the rest of the loop body.
        const std::string& templateName = custom.IsSet() ? custom.name : (_subCategory ? _subCategory->ShopItemTemplate().name : std::string());
        engine::GameObject* object = _container && !templateName.empty() ? _container->InstantiatePrefab(templateName, parent) : nullptr;
        ShopItem* cell = object ? object->GetComponentInChildren<ShopItem>(true) : nullptr;
        if (!cell) {
            engine::Log::Error("[ShopItemsPageItem] No cell template for {0}", item->Title());
            // A prefab that was created but holds no ShopItem is removed again, so it does not
            // take up a place in the grid.
            if (object) engine::GameObject::Destroy(object);
            continue;
        }
        cell->Initialize(item, imageData);
        // Both pushes come after the failure check, so cell i and token i belong together. An
        // index therefore counts the cells that were built, not the items passed in.
        _cells.emplace_back(cell);
        _cellTokens.push_back(cell->OnClicked.Subscribe([self](ShopItem* clicked) {
            if (ShopItemsPageItem* page = self.Get()) page->OnItemClicked.Invoke(clicked);
        }));
    }
}

void ShopItemsPageItem::SelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(_cells.size())) {
        engine::Log::Error("[ShopItemsPageItem] Item index out of range: {0}", index);
        return;
    }
    _selectedIndex = index;
    // Raises the page's signal directly instead of going through the cell, so no button sound
    // plays. The outline is left to whoever listens to the signal.
    OnItemClicked.Invoke(_cells[static_cast<std::size_t>(index)].Get());
}

void ShopItemsPageItem::UpdateItems(const ShopItem* selected) {
    for (const auto& cell : _cells) {
        if (ShopItem* live = cell.Get()) live->UpdateItem();
    }
    SetSelected(selected);
}

void ShopItemsPageItem::SetSelected(const ShopItem* selected) {
    for (const auto& cell : _cells) {
        // Compares pointers only, so null or a cell of another page clears every outline on this
        // page.
        if (ShopItem* live = cell.Get()) live->SetSelected(live == selected);
    }
}

void ShopItemsPageItem::OnRewardClaimed() {
    for (const auto& cell : _cells) {
        if (ShopItem* live = cell.Get()) live->UpdateItem();
    }
}

void ShopItemsPageItem::SetInteraction(bool interactable) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(interactable);
}

} // namespace game
