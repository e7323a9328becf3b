/*
 * Plays a victory state on the body that loads after a purchase. The shop's signal sets a flag,
 * and the next body model to arrive uses and clears it; models that load without the flag are left
 * alone.
 */
#include "game/Modules/UIModule/ShopSample/Scripts/DemoPreview.h"

#include "game/Modules/UIModule/Scripts/Screens/ToolkitShopScreen.h"
#include "game/Modules/UIModule/ShopSample/Scripts/AnimControllerSample.h"
#include "game/Modules/UIModule/ShopSample/Scripts/BodyListener.h"

#include "engine/core/GameObject.h"

namespace game {

void DemoPreview::Awake() {
    _bodyListener = gameObject()->GetComponent<BodyListener>();
    if (BodyListener* body = _bodyListener.Get()) _modelToken = body->OnModelLoaded.Subscribe([this](engine::GameObject* model) { OnModelLoaded(model); });
    if (ToolkitShopScreen* shop = _shopScreen.Get()) _purchaseToken = shop->OnPurchasedClick.Subscribe([this] { _isProcessOfUpdateSkin = true; });
}

void DemoPreview::OnDestroy() {
    // Both targets are looked up again, as either may be gone by now; a zero token means there is
    // no subscription to end.
    if (BodyListener* body = _bodyListener.Get(); body && _modelToken) body->OnModelLoaded.Unsubscribe(_modelToken);
    if (ToolkitShopScreen* shop = _shopScreen.Get(); shop && _purchaseToken) shop->OnPurchasedClick.Unsubscribe(_purchaseToken);
    _modelToken = _purchaseToken = 0;
}

void DemoPreview::OnModelLoaded(engine::GameObject* body) {
    if (!_isProcessOfUpdateSkin || !body) return;
    if (AnimControllerSample* animation = body->GetComponentInChildren<AnimControllerSample>(true)) animation->EnableVictory();
    // Cleared even when the body has no animation component, so the request does not carry over to
    // a later model.
    _isProcessOfUpdateSkin = false;
}

} // namespace game
