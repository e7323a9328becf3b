/*
 * Connects the shop state and the shop screen to the preview camera and stages. Entering the state
 * subscribes to the screen's category changes and turns the camera on; each change then sets the
 * state of the stages. Leaving undoes all of this, so category changes are followed only while the
 * shop is open.
 */
#include "game/Scripts/Core/Shop/ShopPreviewManager.h"

#include "game/Scripts/Core/Shop/ShopPreviewConductor.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"

#include "engine/render/Camera.h"

namespace game {

void ShopPreviewManager::Awake() {
    engine::Ref<ShopPreviewManager> self(this);
    if (shopState) {
        _enterToken = shopState->OnEnter.Subscribe([self] {
            if (ShopPreviewManager* manager = self.Get()) manager->OnScreenOpened();
        });
        _exitToken = shopState->OnExit.Subscribe([self] {
            if (ShopPreviewManager* manager = self.Get()) manager->OnScreenClosed();
        });
    }
    // The camera stays off until the shop state is entered.
    SetCamera(false);
}

void ShopPreviewManager::OnDestroy() {
    if (shopState) {
        shopState->OnEnter.Unsubscribe(_enterToken);
        shopState->OnExit.Unsubscribe(_exitToken);
    }
    if (ShopScreen* screen = shopScreen.Get()) screen->OnCategoryChanged.Unsubscribe(_categoryToken);
}

void ShopPreviewManager::OnScreenOpened() {
    ShopScreen* screen = shopScreen.Get();
    // A token of 0 means not subscribed, so a repeated opening does not add a second handler.
    if (screen && _categoryToken == 0) {
        engine::Ref<ShopPreviewManager> self(this);
        _categoryToken = screen->OnCategoryChanged.Subscribe([self](CategoryInstance* category) {
            if (ShopPreviewManager* manager = self.Get()) manager->OnCategoryChanged(category);
        });
    }
    SetCamera(true);
}

void ShopPreviewManager::OnScreenClosed() {
    if (ShopScreen* screen = shopScreen.Get()) screen->OnCategoryChanged.Unsubscribe(_categoryToken);
    // Cleared so that the next opening subscribes again.
    _categoryToken = 0;
    SetCamera(false);
    for (const ShopPreviewData& entry : shopPreviewDatas) {
        if (ShopPreviewConductor* conductor = entry.previewConductor.Get()) conductor->SetState(false);
    }
}

void ShopPreviewManager::OnCategoryChanged(CategoryInstance* category) {
    // Without this return, a category that has no stage would switch every stage off in the loop
    // below.
    if (!GetShopPreviewData(category)) return;
    for (const ShopPreviewData& entry : shopPreviewDatas) {
        // Every entry is set, not just the first match, so several stages can share a category. If
        // a conductor is listed twice, its last entry decides.
        if (ShopPreviewConductor* conductor = entry.previewConductor.Get()) conductor->SetState(entry.categoryInstance == category);
    }
}

const ShopPreviewData* ShopPreviewManager::GetShopPreviewData(const CategoryInstance* category) const {
    for (const ShopPreviewData& entry : shopPreviewDatas) {
        if (entry.categoryInstance == category) return &entry;
    }
    return nullptr;
}

void ShopPreviewManager::SetCamera(bool enabled) {
    if (engine::Camera* camera = previewCamera.Get()) camera->SetEnabled(enabled);
}

} // namespace game
