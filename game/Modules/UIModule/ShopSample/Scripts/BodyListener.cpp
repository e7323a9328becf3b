/*
 * Chains the hat to the body: a body load arms a one-shot handler that passes the new body's hat
 * place to the hat listener. A nonzero token means a handler is waiting, so a new load or disposal
 * can remove it.
 */
#include "game/Modules/UIModule/ShopSample/Scripts/BodyListener.h"

#include "game/Modules/UIModule/Scripts/Shop/ParentTransformHandler.h"
#include "game/Modules/UIModule/ShopSample/Scripts/HatListener.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void BodyListener::LoadAsset() {
    if (_hatToken) OnModelLoaded.Unsubscribe(_hatToken);
    _hatToken = OnModelLoaded.Subscribe([this](engine::GameObject* body) {
        OnModelLoaded.Unsubscribe(_hatToken);
        _hatToken = 0;
        ParentTransformHandler* handler = body ? body->GetComponent<ParentTransformHandler>() : nullptr;
        if (!handler) {
            engine::Log::Error("Skin has no ParentTransformHandler component");
            return;
        }
        if (HatListener* hat = _hatListener.Get()) hat->Refresh(handler->HatParent.Get());
    });
    // The handler is subscribed first, so it is in place even if the base load raises
    // OnModelLoaded before returning.
    TemplateListener::LoadAsset();
}

void BodyListener::OnDisposed() {
    if (_hatToken) OnModelLoaded.Unsubscribe(_hatToken);
    _hatToken = 0;
}

} // namespace game
