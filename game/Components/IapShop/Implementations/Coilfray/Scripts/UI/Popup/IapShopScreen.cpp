/*
 * Builds the shop's category views inside a screen, once the screen is initialised. Dependencies
 * must be injected before OnInited, because without a category source SpawnCategoryItems builds
 * nothing. Calling SpawnCategoryItems again is allowed: it replaces the earlier views instead of
 * adding to them.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopScreen.h"

#include "game/Components/IapShop/IGetIapShopCategories.h"
#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Categories/IapCategoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace game {

void IapShopScreen::InjectDependencies(engine::DiContainer& container) {
    BaseScreen::InjectDependencies(container);
    _container = &container;
    _getIapShopCategories = container.TryResolve<IGetIapShopCategories>();
}

void IapShopScreen::OnInited() {
    BaseScreen::OnInited();
    SpawnCategoryItems();
}

void IapShopScreen::SpawnCategoryItems() {
    engine::RectTransform* container = categoriesContainer.Get();
    if (!container) {
        engine::Log::Warning("Categories container is not assigned!");
        return;
    }
    // Comes after the container check but before the source check: a missing container leaves the
    // existing views alone, while a missing source leaves the screen empty.
    ClearCategories();
    if (!_getIapShopCategories) return;
    for (IapShopCategoryConfig* category : _getIapShopCategories->GetCategories()) {
        if (!category || !category->CategoryTemplate().IsSet()) continue;
        const std::string& name = category->CategoryTemplate().name;
        engine::GameObject* made = _container ? engine::Prefab::InstantiateWith(name, container, *_container) : engine::Prefab::Instantiate(name, container);
        IapCategoryItem* view = made ? made->GetComponent<IapCategoryItem>() : nullptr;
        if (!view) {
            // An object without a category view component is destroyed again, so nothing stays
            // under the container that ClearCategories could not find.
            if (made) engine::GameObject::Destroy(made);
            continue;
        }
        view->Initialize(category);
        _spawnedCategories.emplace_back(view);
    }
}

void IapShopScreen::ClearCategories() {
    for (const engine::Ref<IapCategoryItem>& category : _spawnedCategories) {
        if (IapCategoryItem* view = category.Get()) {
            // The view drops its items before its own object is destroyed; entries whose view is
            // already gone are skipped.
            view->ClearItems();
            engine::GameObject::Destroy(view->gameObject());
        }
    }
    _spawnedCategories.clear();
}

} // namespace game
