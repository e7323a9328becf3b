/*
 * Runs a scale tween on the component's own object. Play builds the sequence and keeps it in
 * `_sequence`; Restart and Rewind act on that kept sequence, and OnDestroy kills it.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UniversalScaleAnimation::OnEnable() {
    if (_playOnEnable) Play();
}

void UniversalScaleAnimation::Play() {
    // Without this kill, the earlier sequence and the new one would both drive the same scale.
    if (_sequence) _sequence->Kill();
    _sequence = engine::Tweens::MakeSequence();
    _sequence->Append(engine::Tweens::Scale(transform(), _scale, _duration));
    engine::Ref<UniversalScaleAnimation> self(this);
    _sequence->SetDelay(_delay)
        .SetEase(_ease)
        .SetLoops(_loops, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .SetAutoKill(false)
        .SetLink(gameObject())
        .OnComplete([self] {
            // The weak `self` makes a completion after the component's death do nothing.
            if (UniversalScaleAnimation* animation = self.Get()) animation->OnAnimationComplete.Invoke();
        });
}

void UniversalScaleAnimation::Restart() {
    if (_sequence) _sequence->Restart(true);
    else Play();
}

void UniversalScaleAnimation::Rewind() {
    if (_sequence) _sequence->Rewind(true);
}

void UniversalScaleAnimation::OnDestroy() {
    if (_sequence) _sequence->Kill(false);
    _sequence = nullptr;
}

} // namespace game
