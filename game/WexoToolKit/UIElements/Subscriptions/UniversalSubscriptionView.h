#pragma once

#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionView.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class Transform;
} // namespace engine

namespace game {

// The offer screen with subscribe, no-thanks and close buttons. It appears with its panel and the
// no-thanks button at scale zero (the template animates them in) and closes `_closeDelay` seconds of
// game time after a close was asked; the offer counts as closed only then.
class UniversalSubscriptionView : public SubscriptionView {
public:
    void OnSubscribeClicked();
    void OnNoThanksClicked();
    void OnCloseClicked();
    // Closes once: a second request while closing changes nothing.
    void Close() override;
    void Reenable() override;

    bool IsClosing() const { return _closing; }

protected:
    void Awake() override;

private:
    friend struct SubscriptionViewsSetup;
    friend class RemoteOfferScreenBuilder;
    friend struct UniversalSubscriptionViewTestAccess;

    float _closeDelay = 0.5f;
    engine::Ref<engine::Button> _noThanks;
    engine::Ref<engine::Button> _subscribe;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Transform> _holderTransform;

    engine::Routine CloseAfterDelay();

    bool _closing = false;
};

} // namespace game
