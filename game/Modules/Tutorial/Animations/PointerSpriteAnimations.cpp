/*
 * Builds the pointer's press, hold, release and wait steps as tween sequences. GetAnimation only
 * queues intervals and callbacks, so the sprite changes while the sequence runs and not when it is
 * built. The target is ignored by these steps; they act wherever the pointer already is.
 */
#include "game/Modules/Tutorial/Animations/PointerSpriteAnimations.h"

#include "game/Modules/Tutorial/Pointer.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game {

namespace {

// Sets the pointer's sprite when the sequence reaches this point (nothing once the pointer is gone).
engine::Tween::Callback SpriteStep(Pointer* pointer, bool hold) {
    // The sequence can outlive the pointer, so the callback captures a Ref instead of the raw
    // pointer.
    engine::Ref<Pointer> ref(pointer);
    return [ref, hold] {
        Pointer* p = ref.Get();
        if (!p) return;
        if (hold) {
            p->SetHold();
        } else {
            p->SetRelease();
        }
    };
}

// Shared by the hold and release steps. The interval has to be appended before the callback, or
// the sprite would change at the start of the step.
std::shared_ptr<engine::Tween> SpriteAfter(float delay, Pointer* pointer, bool hold) {
    auto sequence = engine::Tweens::MakeSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback(SpriteStep(pointer, hold));
    return sequence;
}

} // namespace

std::shared_ptr<engine::Tween> ClickAnimation::GetAnimation(Pointer* pointer, engine::RectTransform*) {
    auto sequence = engine::Tweens::MakeSequence();
    sequence->AppendInterval(PRESS_DELAY);
    sequence->AppendCallback(SpriteStep(pointer, true));
    sequence->AppendInterval(HoldDuration);
    sequence->AppendCallback(SpriteStep(pointer, false));
    sequence->AppendInterval(REST);
    return sequence;
}

void ClickAnimation::Deserialize(const engine::AssetReader& reader) { reader.Read("HoldDuration", HoldDuration); }

std::shared_ptr<engine::Tween> HoldAnimation::GetAnimation(Pointer* pointer, engine::RectTransform*) {
    // The lower bound is applied here and not on loading, so _animationDelay keeps the configured
    // number: 0.05 waits 0.1 s, 0.5 waits 0.5 s.
    return SpriteAfter(std::max(_animationDelay, MIN_DELAY), pointer, true);
}

void HoldAnimation::Deserialize(const engine::AssetReader& reader) { reader.Read("_animationDelay", _animationDelay); }

// Same timing rule as HoldAnimation; only the flag differs, which selects the release sprite.
std::shared_ptr<engine::Tween> ReleaseAnimation::GetAnimation(Pointer* pointer, engine::RectTransform*) {
    return SpriteAfter(std::max(_animationDelay, MIN_DELAY), pointer, false);
}

void ReleaseAnimation::Deserialize(const engine::AssetReader& reader) { reader.Read("_animationDelay", _animationDelay); }

std::shared_ptr<engine::Tween> Delay::GetAnimation(Pointer*, engine::RectTransform*) {
    auto sequence = engine::Tweens::MakeSequence();
    // A negative delay counts as 0, so the step then ends at once.
    sequence->AppendInterval(std::max(_delayTime, 0.0f));
    return sequence;
}

void Delay::Deserialize(const engine::AssetReader& reader) { reader.Read("_delayTime", _delayTime); }

} // namespace game
