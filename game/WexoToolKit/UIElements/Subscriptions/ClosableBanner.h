#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

// An overlay over the ad banner with a close button, shown while the banner is visible and the
// subscription "disable_banner" is not active. The close button buys "disable_banner"; the overlay
// goes once that purchase succeeds. It survives scene loads.
class ClosableBanner : public engine::Component {
public:
    static constexpr const char* PLACEMENT = "banner_close_button";

    virtual void OnBannerHidden(EventPayload* payload);
    virtual void OnBannerShown(EventPayload* payload);
    void OnClickCloseButton();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct SubscriptionViewsSetup;
    friend struct ZelkinSetup;
    friend struct ClosableBannerTestAccess;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::GameObject> _content;

    void SetContentShown(bool shown);

    engine::SubscriptionToken _clickToken = 0;
    std::uint64_t _shownToken = 0;
    std::uint64_t _hiddenToken = 0;
};

} // namespace game
