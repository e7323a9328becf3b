#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweener.h"

#include <memory>

namespace engine {

class Transform;

// The ways to make tweens. Every function registers the tween with TweenManager: it starts at the
// next tween update. Shortcuts on an object record it as the tween's target (nothing is written
// once it is destroyed; TweenManager::Kill(target) reaches the tween); a null target logs and
// answers a tween that was killed at once, so chained calls stay safe.
class Tweens {
public:
    // Generic tweens through a getter and a setter.
    static std::shared_ptr<Tweener<float>> To(Tweener<float>::Getter getter, Tweener<float>::Setter setter, float endValue, float duration);
    static std::shared_ptr<Tweener<int>> To(Tweener<int>::Getter getter, Tweener<int>::Setter setter, int endValue, float duration);
    static std::shared_ptr<Tweener<Vector2>> To(Tweener<Vector2>::Getter getter, Tweener<Vector2>::Setter setter, Vector2 endValue, float duration);
    static std::shared_ptr<Tweener<Vector3>> To(Tweener<Vector3>::Getter getter, Tweener<Vector3>::Setter setter, Vector3 endValue, float duration);
    static std::shared_ptr<Tweener<Color>> To(Tweener<Color>::Getter getter, Tweener<Color>::Setter setter, Color endValue, float duration);
    // A rotation through a getter and setter of quaternions, to Euler angles.
    static std::shared_ptr<RotationTweener> ToRotation(RotationTweener::Getter getter, RotationTweener::Setter setter, Vector3 endEuler,
                                                       float duration, RotateMode mode = RotateMode::Fast);

    // An empty sequence.
    static std::shared_ptr<Sequence> MakeSequence();
    // Calls `callback` after `delay` seconds (by default on unscaled time).
    static std::shared_ptr<Sequence> DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = true);

    // Transform shortcuts.
    static std::shared_ptr<Tweener<Vector3>> Move(Transform* target, Vector3 endValue, float duration, bool snapping = false);
    static std::shared_ptr<Tweener<Vector3>> LocalMove(Transform* target, Vector3 endValue, float duration, bool snapping = false);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* target, Vector3 endValue, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* target, float endValue, float duration);
    static std::shared_ptr<RotationTweener> Rotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<RotationTweener> LocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<JumpTweener> Jump(Transform* target, Vector3 endValue, float power, int jumps, float duration, bool snapping = false);
    static std::shared_ptr<JumpTweener> LocalJump(Transform* target, Vector3 endValue, float power, int jumps, float duration, bool snapping = false);
    static std::shared_ptr<PunchTweener> PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static std::shared_ptr<PunchTweener> PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static std::shared_ptr<PunchTweener> PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // Interface shortcuts.
    static std::shared_ptr<Tweener<Vector2>> AnchorPos(ITweenRect* target, Vector2 endValue, float duration, bool snapping = false);
    static std::shared_ptr<Tweener<Vector2>> SizeDelta(ITweenRect* target, Vector2 endValue, float duration, bool snapping = false);
    static std::shared_ptr<Tweener<Vector2>> Pivot(ITweenRect* target, Vector2 endValue, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(ITweenColor* target, Color endValue, float duration);
    // The colour's alpha only.
    static std::shared_ptr<Tweener<float>> Fade(ITweenColor* target, float endValue, float duration);
    static std::shared_ptr<Tweener<float>> Fade(ITweenAlpha* target, float endValue, float duration);
    static std::shared_ptr<Tweener<float>> Value(ITweenValue* target, float endValue, float duration, bool snapping = false);
    static std::shared_ptr<Tweener<float>> BlendShapeWeight(ITweenBlendShapes* target, int index, float endValue, float duration);
};

} // namespace engine
