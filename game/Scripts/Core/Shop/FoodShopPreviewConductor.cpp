/*
 * Keeps at most one food model on the stage, rebuilt whenever the food category's variable
 * changes. Awake subscribes to that variable, and both a change and SetState(true) go through
 * OnCategoryValueChanged, which removes the old model before it builds the next. SetState also
 * plays or pauses the idle animation.
 */
#include "game/Scripts/Core/Shop/FoodShopPreviewConductor.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TweenAnimationComponent.h"

namespace game {

void FoodShopPreviewConductor::Awake() {
    if (!foodCategory) return;
    // The handler holds a Ref instead of the raw pointer, so a call that finds the component gone
    // does nothing.
    engine::Ref<FoodShopPreviewConductor> self(this);
    _categoryToken = foodCategory->OnValueChanged.Subscribe([self](Skin* const& skin) {
        if (FoodShopPreviewConductor* conductor = self.Get()) conductor->OnCategoryValueChanged(skin);
    });
}

void FoodShopPreviewConductor::OnDestroy() {
    if (foodCategory) foodCategory->OnValueChanged.Unsubscribe(_categoryToken);
}

void FoodShopPreviewConductor::OnCategoryValueChanged(Skin* skin) {
    DestroyModel();
    // A null skin or one of another type fails the cast and leaves the stage empty.
    auto* food = dynamic_cast<FoodPieceConfig*>(skin);
    if (!food || !food->shopPreviewTemplate.IsSet()) return;
    engine::GameObject* model = engine::Prefab::Instantiate(food->shopPreviewTemplate.name, transform());
    _shownModel = model;
    // One template serves every food: it takes the food's colour.
    if (model) {
        for (engine::MeshRenderer* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->SetColor("_BaseColor", food->color);
    }
}

void FoodShopPreviewConductor::SetState(bool enabled) {
    if (enabled) {
        // Rebuilds from the current value, because switching off destroyed the model.
        OnCategoryValueChanged(foodCategory ? foodCategory->Value() : nullptr);
        if (engine::TweenAnimationComponent* animation = idleAnimation.Get()) animation->Play();
        return;
    }
    DestroyModel();
    if (engine::TweenAnimationComponent* animation = idleAnimation.Get()) animation->Pause();
}

void FoodShopPreviewConductor::DestroyModel() {
    if (engine::GameObject* model = _shownModel.Get()) engine::GameObject::Destroy(model);
    _shownModel = nullptr;
}

} // namespace game
