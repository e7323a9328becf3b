#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class DiContainer;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class IapShopCategoryConfig;
class IapShopItem;

// One category of the paid-product shop: its title and one item view per item configuration,
// made from the item's own template or the category's default one.
class IapCategoryItem : public engine::Component {
public:
    engine::Ref<engine::RectTransform> itemContainer;
    engine::Ref<engine::Text> categoryTitle;

    engine::RectTransform* ItemContainer() const { return itemContainer.Get(); }
    IapShopCategoryConfig* CategoryConfig() const { return _categoryConfig; }
    const std::vector<engine::Ref<IapShopItem>>& Items() const { return _items; }

    // Keeps the category, writes its title and builds its items.
    virtual void Initialize(IapShopCategoryConfig* categoryConfig);
    // Destroys every item view.
    void ClearItems();

    // Keeps the container that injected the view, to inject the item views it makes.
    void InjectDependencies(engine::DiContainer& container) override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void SetupItems();

    IapShopCategoryConfig* _categoryConfig = nullptr;
    std::vector<engine::Ref<IapShopItem>> _items;
    engine::DiContainer* _container = nullptr;
};

} // namespace game
