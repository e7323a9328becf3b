/*
 * Finds its element once per enabling, cuts the mask's hole to it, then refits the marker in every
 * LateUpdate so that the frame follows an element that moves or changes size. When the element is
 * missing or the required tutorial is not playing, it deactivates its own game object, and
 * OnEnable starts afresh at the next activation.
 */
#include "game/Modules/Tutorial/TutorialHighlight.h"

#include "game/Modules/Tutorial/TutorialManager.h"
#include "game/Modules/Tutorial/TutorialTarget.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TutorialHighlight::OnEnable() {
    _target = TutorialTarget::Find(targetId);
    engine::RectTransform* target = _target.Get();
    if (!target) {
        engine::Log::Warning("[TutorialHighlight] Nothing on screen carries the target '{}'; the highlight stays off", targetId);
        gameObject()->SetActive(false);
        return;
    }
    if (engine::CutoutMask* mask = _mask.Get()) {
        mask->SetShape(target);
        mask->SetPointerPassesHole(true);
    }
    FrameTarget();
}

void TutorialHighlight::LateUpdate() {
    if (SwitchOffWithoutTutorial()) return;
    FrameTarget();
}

bool TutorialHighlight::SwitchOffWithoutTutorial() {
    if (!_onlyWhileTutorialPlays) return false;
    // A manager that is unset or already destroyed counts as not playing, so the highlight goes
    // off then too.
    const TutorialManager* manager = _manager.Get();
    if (manager && manager->IsPlaying()) return false;
    engine::Log::Info("[TutorialHighlight] No tutorial is playing; the highlight of '{}' is switched off", targetId);
    gameObject()->SetActive(false);
    return true;
}

void TutorialHighlight::FrameTarget() {
    engine::RectTransform* marker = _marker.Get();
    const engine::RectTransform* target = _target.Get();
    if (!marker || !target) return;
    const auto corners = target->GetWorldCorners();
    const engine::Transform* space = marker->parent();
    // The marker's size is set in its parent's units, so the world corners are converted first;
    // under a scaled canvas the raw distances would give a wrong size.
    const engine::Vector3 low = space ? space->InverseTransformPoint(corners[0]) : corners[0];
    const engine::Vector3 high = space ? space->InverseTransformPoint(corners[2]) : corners[2];
    // The margin is added on both sides: a target of 100 by 40 gives a marker of 124 by 64.
    const engine::Vector2 size{high.x - low.x + 2.0f * MARKER_MARGIN, high.y - low.y + 2.0f * MARKER_MARGIN};
    if (marker->sizeDelta() != size) marker->SetSizeDelta(size);
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // The centre stays in world space, unlike the size, and is written only when it has changed.
    if (marker->position() != centre) marker->SetPosition(centre);
}

} // namespace game
