#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class GameObject;
}

namespace game {

class BodyListener;
class ToolkitShopScreen;

// The preview stage of the sample shop: after an unlock in the shop screen, the next body model
// that loads plays its victory state. Needs a BodyListener on its object.
class DemoPreview : public engine::Component {
public:
    bool isProcessOfUpdateSkin() const { return _isProcessOfUpdateSkin; }

protected:
    // Follows the body listener's models and the shop screen's unlocks.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct DemoPreviewTestAccess;

    void OnModelLoaded(engine::GameObject* body);

    engine::Ref<ToolkitShopScreen> _shopScreen;

    engine::Ref<BodyListener> _bodyListener;
    bool _isProcessOfUpdateSkin = false;
    engine::SubscriptionToken _modelToken = 0;
    engine::SubscriptionToken _purchaseToken = 0;
};

} // namespace game
