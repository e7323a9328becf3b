/*
 * Plays one scale sequence per press and uses the held _sequence as the busy mark: Play sets it,
 * completion or destruction clears it.
 */
#include "game/WexoToolKit/UIElements/RateUs/RateUsScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void RateUsScaleAnimation::Play() {
    if (_sequence) return;
    engine::Ref<RateUsScaleAnimation> self(this);
    auto scale = engine::Tweens::Scale(transform(), _scale, _duration);
    scale->SetEase(_ease);
    _sequence = engine::Tweens::MakeSequence();
    _sequence->Append(scale);
    _sequence->SetDelay(_delay).SetLoops(_loops, engine::LoopType::Yoyo).SetUpdate(true).SetLink(gameObject());
    _sequence->OnComplete([self] {
        RateUsScaleAnimation* animation = self.Get();
        if (!animation) return;
        // Cleared before the signal goes out, so a handler already sees IsPlaying() as false and
        // can start the next press.
        animation->_sequence.reset();
        animation->AnimationComplete.Invoke();
    });
}

void RateUsScaleAnimation::OnDestroy() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

} // namespace game
