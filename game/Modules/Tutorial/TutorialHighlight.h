#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class CutoutMask;
class RectTransform;
} // namespace engine

namespace game {

class TutorialManager;

// Dims the screen around one interface element, found by its TutorialTarget id when switched on:
// the overlay's hole sits on the element (the pointer reaches it through the hole) and a marker
// frames it. Without the element on screen it switches itself off again, so it never dims a screen
// that has nothing to show. With a tutorial manager it also shows only while that manager plays a
// tutorial, whose pointer and text explain the dimming; otherwise it switches itself off.
class TutorialHighlight : public engine::Component {
public:
    static constexpr float MARKER_MARGIN = 12.0f;

    std::string targetId;

    engine::RectTransform* Target() const { return _target.Get(); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    friend class TutorialSetup;

    void FrameTarget();
    // Off when a manager is set and plays nothing: a dimmed screen with no pointer or text.
    bool SwitchOffWithoutTutorial();

    engine::Ref<engine::CutoutMask> _mask;
    engine::Ref<engine::RectTransform> _marker;
    // With _onlyWhileTutorialPlays, shown only while this manager plays a tutorial.
    engine::Ref<TutorialManager> _manager;
    bool _onlyWhileTutorialPlays = false;

    engine::Ref<engine::RectTransform> _target;
};

} // namespace game
