#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class Camera;
}

namespace game {

class AssetState;
class CategoryInstance;
class ShopPreviewConductor;
class ShopScreen;

// One preview stage shown for one category (several entries may name the same category).
struct ShopPreviewData {
    CategoryInstance* categoryInstance = nullptr;
    engine::Ref<ShopPreviewConductor> previewConductor;
};

// Runs the shop's 3D preview: the camera is on while the shop state is, and each category change
// of the shop switches on exactly the stages bound to that category (a category without a stage
// leaves the shown one). Leaving the shop switches everything off.
class ShopPreviewManager : public engine::Component {
public:
    engine::Ref<ShopScreen> shopScreen;
    AssetState* shopState = nullptr;
    std::vector<ShopPreviewData> shopPreviewDatas;
    engine::Ref<engine::Camera> previewCamera;

    void OnScreenOpened();
    void OnScreenClosed();
    void OnCategoryChanged(CategoryInstance* category);
    // The first entry of that category, or null.
    const ShopPreviewData* GetShopPreviewData(const CategoryInstance* category) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void SetCamera(bool enabled);

    engine::SubscriptionToken _enterToken = 0;
    engine::SubscriptionToken _exitToken = 0;
    engine::SubscriptionToken _categoryToken = 0;
};

} // namespace game
