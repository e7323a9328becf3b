#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/ui/EventHandlers.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

// One category tab of the template shop. A pointer down raises the OnClicked shared by every tab.
class TopBarItem : public engine::Component, public engine::IPointerDownHandler {
public:
    // Raised with the pressed tab; shared by all tabs (each top bar keeps to its own).
    static inline engine::Signal<TopBarItem*> OnClicked;

    // Keeps both logos, takes the background's size as the full size and applies SetEnabled.
    void Init(std::shared_ptr<engine::Sprite> logo, std::shared_ptr<engine::Sprite> inactiveLogo, bool active);
    // Active: full background height, the active sprite and logo; inactive: 0.8 of the height and
    // the inactive ones. A logo that was never given leaves the logo image as it is.
    void SetEnabled(bool active);
    void OnPointerDown(engine::PointerEventData& data) override;

    bool isActive() const { return _isActive; }
    const engine::Vector2& startBgSizeDelta() const { return _startBgSizeDelta; }

protected:
    // Records the background's size, so a tab that is never initialised keeps its size.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct TopBarItemTestAccess;
    friend struct TemplateUiSetup;

    std::shared_ptr<engine::Sprite> _activeBtn;
    std::shared_ptr<engine::Sprite> _unActiveBtn;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Image> _logo;

    bool _isActive = false;
    engine::Vector2 _startBgSizeDelta;
    std::shared_ptr<engine::Sprite> _activeLogo;
    std::shared_ptr<engine::Sprite> _inActiveLogo;
};

} // namespace game
