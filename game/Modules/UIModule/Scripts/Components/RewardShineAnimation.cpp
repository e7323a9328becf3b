/*
 * Forwards play and stop to a shine effect looked up at creation, and does nothing when there is
 * none.
 */
#include "game/Modules/UIModule/Scripts/Components/RewardShineAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ShineEffect.h"

#include <algorithm>

namespace game {

void RewardShineAnimation::Awake() {
    if (!_shineEffect) _shineEffect = gameObject()->GetComponent<engine::ShineEffect>();
}

void RewardShineAnimation::Play() {
    if (engine::ShineEffect* shine = _shineEffect.Get()) shine->Play(std::max(0.0f, _durationShine), std::max(0.0f, _repeatTimeShine));
}

void RewardShineAnimation::Stop() {
    if (engine::ShineEffect* shine = _shineEffect.Get()) {
        // Stopped before the reset, so a sweep still running cannot move the band away again.
        shine->StopAllRoutines();
        shine->SetLocation(0.0f);
    }
}

} // namespace game
