#pragma once

#include "game/Modules/UIModule/ShopSample/Scripts/TemplateListener.h"

namespace game {

class HatListener;

// The body of the preview: once a body model is loaded the hat listener is moved onto the body's
// hat place (its ParentTransformHandler) and reloads there.
class BodyListener : public TemplateListener {
protected:
    void LoadAsset() override;
    void OnDisposed() override;

private:
    friend struct BodyListenerTestAccess;

    engine::Ref<HatListener> _hatListener;

    // The one-shot handler of the load in progress (a load that made no model leaves it; the next
    // load replaces it).
    engine::SubscriptionToken _hatToken = 0;
};

} // namespace game
