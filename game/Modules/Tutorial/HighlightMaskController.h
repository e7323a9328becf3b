#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

// The tutorial's highlight: a dimming overlay (_bgImage, a cut-out mask) whose hole (_highlightMask)
// follows a target, the pointer by default, every frame while it is switched on. A marker drawn as
// a child of the hole moves with it. With EnableDebug the overlay is faint (alpha 0.3).
class HighlightMaskController : public engine::Component {
public:
    static constexpr float DEBUG_ALPHA = 0.3f;

    bool EnableDebug = false;

    void SetTarget(engine::Transform* target) { _target = target; }
    engine::Transform* Target() const { return _target.Get(); }
    // Switches the overlay's object on or off.
    void SetActive(bool active);
    bool IsActive() const;

protected:
    void Start() override;
    // After the tweens have moved the target.
    void LateUpdate() override;

private:
    friend struct HighlightMaskControllerTestAccess;
    friend class TutorialSetup;

    void Follow();

    engine::Ref<engine::RectTransform> _highlightMask;
    engine::Ref<engine::Image> _bgImage;

    engine::Ref<engine::Transform> _target;
};

} // namespace game
