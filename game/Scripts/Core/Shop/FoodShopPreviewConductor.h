#pragma once

#include "game/Scripts/Core/Shop/ShopPreviewConductor.h"

#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class GameObject;
class TweenAnimationComponent;
} // namespace engine

namespace game {

class CategoryInstance;
class Skin;

// The food stage: the selected food piece's preview model in the food's colour, turning in place. The model follows
// every change of the food category's selection, whether or not the stage is on.
class FoodShopPreviewConductor : public ShopPreviewConductor {
public:
    CategoryInstance* foodCategory = nullptr;
    engine::Ref<engine::TweenAnimationComponent> idleAnimation;

    void SetState(bool enabled) override;
    void OnCategoryValueChanged(Skin* skin);
    engine::GameObject* ShownModel() const { return _shownModel.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DestroyModel();

    engine::Ref<engine::GameObject> _shownModel;
    engine::SubscriptionToken _categoryToken = 0;
};

} // namespace game
