#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class DiContainer;
class RectTransform;
} // namespace engine

namespace game {

class IGetIapShopCategories;
class IapCategoryItem;

// The paid-product shop as a screen bound to a game state: its category views are built once, when
// the screen is set up.
class IapShopScreen : public BaseScreen {
public:
    engine::Ref<engine::RectTransform> categoriesContainer;

    void InjectDependencies(engine::DiContainer& container) override;

    // Rebuilds one view per category of the collection that has a template.
    void SpawnCategoryItems();
    const std::vector<engine::Ref<IapCategoryItem>>& SpawnedCategories() const { return _spawnedCategories; }

protected:
    void OnInited() override;

private:
    void ClearCategories();

    IGetIapShopCategories* _getIapShopCategories = nullptr;
    engine::DiContainer* _container = nullptr;
    std::vector<engine::Ref<IapCategoryItem>> _spawnedCategories;
};

} // namespace game
