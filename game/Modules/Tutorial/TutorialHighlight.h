#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class CutoutMask;
class RectTransform;
} // namespace engine

namespace game {

// Dims the screen around one interface element, found by its TutorialTarget id when switched on:
// the overlay's hole sits on the element (the pointer reaches it through the hole) and a marker
// frames it. Without the element on screen it switches itself off again, so it never dims a screen
// that has nothing to show.
class TutorialHighlight : public engine::Component {
public:
    static constexpr float MARKER_MARGIN = 12.0f;

    std::string targetId;
    engine::Ref<engine::CutoutMask> _mask;
    engine::Ref<engine::RectTransform> _marker;

    engine::RectTransform* Target() const { return _target.Get(); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FrameTarget();

    engine::Ref<engine::RectTransform> _target;
};

} // namespace game
