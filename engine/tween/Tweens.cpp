/*
 * Builds the tweens that callers ask for and hands them to TweenManager, which advances them from
 * its next update on. Each shortcut wraps one property of its target in a getter and a setter,
 * makes the tween from the pooled blocks and registers it with the object whose destruction should
 * end it. A null target gives a killed tween that is not registered, so callers can chain settings
 * without checking the result for null. The manager and the caller share ownership, so a returned
 * handle may be ignored and the tween still runs.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPool.h"

namespace engine {

namespace {

// The target is set before the tween is listed, so a Kill by target can find it from the moment it
// is added. A null target leaves it unbound.
template <typename T>
std::shared_ptr<T> Register(std::shared_ptr<T> tween, Object* target) {
    tween->SetTarget(target);
    TweenManager::Add(tween);
    return tween;
}

// A killed stand-in for a shortcut called without a target: chained settings on it are harmless.
template <typename T>
std::shared_ptr<T> Dead(std::shared_ptr<T> tween, const char* shortcut) {
    Log::Warning("[Tweens] {} was given no target; the tween is killed", shortcut);
    tween->Kill(false);
    return tween;
}

// The getter and setter touch no object, so the tween holds nothing that could dangle. V can't be
// deduced from the arguments and has to be named by the caller.
template <typename V>
std::shared_ptr<Tweener<V>> NullTweener(const char* shortcut) {
    return Dead(MakePooled<Tweener<V>>([] { return V{}; }, [](const V&) {}, V{}, 0.0f), shortcut);
}

} // namespace

// This and the other To overloads bind no object, because the getter and setter hide what they
// touch. Whatever they capture must stay valid while the tween lives, or the caller must call
// SetTarget on the result.
std::shared_ptr<Tweener<float>> Tweens::To(Tweener<float>::Getter getter, Tweener<float>::Setter setter, float endValue, float duration) {
    return Register(MakePooled<Tweener<float>>(std::move(getter), std::move(setter), endValue, duration), nullptr);
}

// Int values are rounded half to even on the way, so 2.5 is written as 2; a snapped float tween
// would write 3.
std::shared_ptr<Tweener<int>> Tweens::To(Tweener<int>::Getter getter, Tweener<int>::Setter setter, int endValue, float duration) {
    return Register(MakePooled<Tweener<int>>(std::move(getter), std::move(setter), endValue, duration), nullptr);
}

std::shared_ptr<Tweener<Vector2>> Tweens::To(Tweener<Vector2>::Getter getter, Tweener<Vector2>::Setter setter, Vector2 endValue, float duration) {
    return Register(MakePooled<Tweener<Vector2>>(std::move(getter), std::move(setter), endValue, duration), nullptr);
}

std::shared_ptr<Tweener<Vector3>> Tweens::To(Tweener<Vector3>::Getter getter, Tweener<Vector3>::Setter setter, Vector3 endValue, float duration) {
    return Register(MakePooled<Tweener<Vector3>>(std::move(getter), std::move(setter), endValue, duration), nullptr);
}

std::shared_ptr<Tweener<Color>> Tweens::To(Tweener<Color>::Getter getter, Tweener<Color>::Setter setter, Color endValue, float duration) {
    return Register(MakePooled<Tweener<Color>>(std::move(getter), std::move(setter), endValue, duration), nullptr);
}

// How `endEuler` is read depends on the mode: an orientation to reach for Fast and FastBeyond360
// unless the tween is relative, an amount to turn by for the two axis modes.
std::shared_ptr<RotationTweener> Tweens::ToRotation(RotationTweener::Getter getter, RotationTweener::Setter setter, Vector3 endEuler,
                                                    float duration, RotateMode mode) {
    return Register(MakePooled<RotationTweener>(std::move(getter), std::move(setter), endEuler, duration, mode), nullptr);
}

// Bypasses Register because a sequence is given no target here. It may be listed while still
// empty, since the caller fills it before the next update gets to it.
std::shared_ptr<Sequence> Tweens::MakeSequence() {
    auto sequence = MakePooled<Sequence>();
    TweenManager::Add(sequence);
    return sequence;
}

// A sequence made of an interval followed by the callback. No object is bound to it, so what the
// callback captures must stay valid until it has run, or the caller must keep the handle and kill
// the sequence.
std::shared_ptr<Sequence> Tweens::DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale) {
    auto sequence = MakeSequence();
    sequence->AppendInterval(delay).AppendCallback(std::move(callback));
    sequence->SetUpdate(ignoreTimeScale);
    return sequence;
}

// Animates the world position. The lambdas hold the raw pointer, and registering the same
// Transform as target is what stops writes once it is destroyed. The starting position is read
// when the tween starts, not here, so a move made in between is taken into account.
std::shared_ptr<Tweener<Vector3>> Tweens::Move(Transform* target, Vector3 endValue, float duration, bool snapping) {
    if (!target) return NullTweener<Vector3>("Move");
    auto tween = MakePooled<Tweener<Vector3>>([target] { return target->position(); },
                                                    [target](const Vector3& v) { target->SetPosition(v); }, endValue, duration);
    tween->SetSnapping(snapping);
    return Register(tween, target);
}

// Same as Move but in the parent's space, so the object keeps following its parent while it
// travels.
std::shared_ptr<Tweener<Vector3>> Tweens::LocalMove(Transform* target, Vector3 endValue, float duration, bool snapping) {
    if (!target) return NullTweener<Vector3>("LocalMove");
    auto tween = MakePooled<Tweener<Vector3>>([target] { return target->localPosition(); },
                                                    [target](const Vector3& v) { target->SetLocalPosition(v); }, endValue, duration);
    tween->SetSnapping(snapping);
    return Register(tween, target);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* target, Vector3 endValue, float duration) {
    if (!target) return NullTweener<Vector3>("Scale");
    return Register(MakePooled<Tweener<Vector3>>([target] { return target->localScale(); },
                                                       [target](const Vector3& v) { target->SetLocalScale(v); }, endValue, duration),
                    target);
}

// Uniform scale: 2 becomes (2, 2, 2). The null check is left to the overload it calls.
std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* target, float endValue, float duration) {
    return Scale(target, Vector3{endValue, endValue, endValue}, duration);
}

std::shared_ptr<RotationTweener> Tweens::Rotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
    // The mode is passed on even to the killed tween, so rotateMode() still answers what the
    // caller asked for.
    if (!target) return Dead(MakePooled<RotationTweener>([] { return Quaternion{}; }, [](const Quaternion&) {}, endEuler, 0.0f, mode), "Rotate");
    return Register(MakePooled<RotationTweener>([target] { return target->rotation(); },
                                                      [target](const Quaternion& q) { target->SetRotation(q); }, endEuler, duration, mode),
                    target);
}

// The start angles are read from the local rotation, so `endEuler` is relative to the parent.
// WorldAxisAdd multiplies onto that local rotation too, and therefore doesn't use the scene's axes
// when the parent is turned.
std::shared_ptr<RotationTweener> Tweens::LocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
    if (!target) return Dead(MakePooled<RotationTweener>([] { return Quaternion{}; }, [](const Quaternion&) {}, endEuler, 0.0f, mode), "LocalRotate");
    return Register(MakePooled<RotationTweener>([target] { return target->localRotation(); },
                                                      [target](const Quaternion& q) { target->SetLocalRotation(q); }, endEuler, duration, mode),
                    target);
}

// The hop is added to the y of the world position, whatever way the object or its parent is
// turned. A `jumps` below 1 is raised to 1 by the tweener.
std::shared_ptr<JumpTweener> Tweens::Jump(Transform* target, Vector3 endValue, float power, int jumps, float duration, bool snapping) {
    if (!target) return Dead(MakePooled<JumpTweener>([] { return Vector3{}; }, [](const Vector3&) {}, endValue, power, jumps, 0.0f), "Jump");
    auto tween = MakePooled<JumpTweener>([target] { return target->position(); }, [target](const Vector3& v) { target->SetPosition(v); },
                                               endValue, power, jumps, duration);
    tween->SetSnapping(snapping);
    return Register(tween, target);
}

// Here the hop is added to the local y, so under a tilted parent the object rises along the
// parent's y axis.
std::shared_ptr<JumpTweener> Tweens::LocalJump(Transform* target, Vector3 endValue, float power, int jumps, float duration, bool snapping) {
    if (!target) return Dead(MakePooled<JumpTweener>([] { return Vector3{}; }, [](const Vector3&) {}, endValue, power, jumps, 0.0f), "LocalJump");
    auto tween = MakePooled<JumpTweener>([target] { return target->localPosition(); },
                                               [target](const Vector3& v) { target->SetLocalPosition(v); }, endValue, power, jumps, duration);
    tween->SetSnapping(snapping);
    return Register(tween, target);
}

namespace {

// Shared by the three punch shortcuts. The vibrato and elasticity are only fillers, as this tween
// is killed before it can write.
std::shared_ptr<PunchTweener> DeadPunch(const char* shortcut) {
    return Dead(MakePooled<PunchTweener>([] { return Vector3{}; }, [](const Vector3&) {}, Vector3{}, 0.0f, 1, 1.0f), shortcut);
}

} // namespace

// Swings the local position around the value read when the tween starts and returns to it. A punch
// that starts while another is still swinging the same property takes the displaced value as its
// centre and settles there, so finish or rewind the first one beforehand.
std::shared_ptr<PunchTweener> Tweens::PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!target) return DeadPunch("PunchPosition");
    return Register(MakePooled<PunchTweener>([target] { return target->localPosition(); },
                                                   [target](const Vector3& v) { target->SetLocalPosition(v); }, punch, duration, vibrato, elasticity),
                    target);
}

// `punch` is added to the scale, not multiplied: a start of 1 with a punch of 0.2 stays below 1.2,
// as the swing is damped from the beginning.
std::shared_ptr<PunchTweener> Tweens::PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!target) return DeadPunch("PunchScale");
    return Register(MakePooled<PunchTweener>([target] { return target->localScale(); },
                                                   [target](const Vector3& v) { target->SetLocalScale(v); }, punch, duration, vibrato, elasticity),
                    target);
}

std::shared_ptr<PunchTweener> Tweens::PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!target) return DeadPunch("PunchRotation");
    // Punches the local Euler angles around the angles the rotation had at the start.
    return Register(MakePooled<PunchTweener>([target] { return target->localEulerAngles(); },
                                                   [target](const Vector3& v) { target->SetLocalEulerAngles(v); }, punch, duration, vibrato, elasticity),
                    target);
}

// The interface is not an Object, so the tween is bound to what TweenLifetime() returns. Kill by
// target needs that object as well, not the interface pointer. If it is null, the caller must make
// sure the target outlives the tween.
std::shared_ptr<Tweener<Vector2>> Tweens::AnchorPos(ITweenRect* target, Vector2 endValue, float duration, bool snapping) {
    if (!target) return NullTweener<Vector2>("AnchorPos");
    auto tween = MakePooled<Tweener<Vector2>>([target] { return target->anchoredPosition(); },
                                                    [target](const Vector2& v) { target->SetAnchoredPosition(v); }, endValue, duration);
    tween->SetSnapping(snapping);
    return Register(tween, target->TweenLifetime());
}

// A separate property from AnchorPos, so both can run together on one rectangle. Snapping rounds
// width and height on their own.
std::shared_ptr<Tweener<Vector2>> Tweens::SizeDelta(ITweenRect* target, Vector2 endValue, float duration, bool snapping) {
    if (!target) return NullTweener<Vector2>("SizeDelta");
    auto tween = MakePooled<Tweener<Vector2>>([target] { return target->sizeDelta(); },
                                                    [target](const Vector2& v) { target->SetSizeDelta(v); }, endValue, duration);
    tween->SetSnapping(snapping);
    return Register(tween, target->TweenLifetime());
}

// TweenLifetime() is asked once, at creation; a later change of its answer doesn't rebind the
// tween.
std::shared_ptr<Tweener<Vector2>> Tweens::Pivot(ITweenRect* target, Vector2 endValue, float duration) {
    if (!target) return NullTweener<Vector2>("Pivot");
    return Register(MakePooled<Tweener<Vector2>>([target] { return target->pivot(); }, [target](const Vector2& v) { target->SetPivot(v); },
                                                       endValue, duration),
                    target->TweenLifetime());
}

// Animates all four channels, alpha included. Run beside a Fade on the same target, both write
// alpha and the one advanced later in the frame wins.
std::shared_ptr<Tweener<Color>> Tweens::ColorTo(ITweenColor* target, Color endValue, float duration) {
    if (!target) return NullTweener<Color>("ColorTo");
    return Register(MakePooled<Tweener<Color>>([target] { return target->color(); }, [target](const Color& c) { target->SetColor(c); },
                                                     endValue, duration),
                    target->TweenLifetime());
}

std::shared_ptr<Tweener<float>> Tweens::Fade(ITweenColor* target, float endValue, float duration) {
    if (!target) return NullTweener<float>("Fade");
    return Register(MakePooled<Tweener<float>>([target] { return target->color().a; },
                                                     [target](const float& a) {
                                                         // The colour is read again on each write so that
                                                         // only alpha is replaced, and changes made to red,
                                                         // green or blue during the fade survive.
                                                         Color color = target->color();
                                                         color.a = a;
                                                         target->SetColor(color);
                                                     },
                                                     endValue, duration),
                    target->TweenLifetime());
}

// Writes the opacity directly, with no colour to preserve. A type that implements both ITweenColor
// and ITweenAlpha must cast its pointer to pick an overload, otherwise the call is ambiguous.
std::shared_ptr<Tweener<float>> Tweens::Fade(ITweenAlpha* target, float endValue, float duration) {
    if (!target) return NullTweener<float>("Fade");
    return Register(MakePooled<Tweener<float>>([target] { return target->alpha(); }, [target](const float& a) { target->SetAlpha(a); },
                                                     endValue, duration),
                    target->TweenLifetime());
}

// With snapping the target receives whole numbers only, halves rounded away from zero, so a slow
// tween writes the same number for several frames and then steps.
std::shared_ptr<Tweener<float>> Tweens::Value(ITweenValue* target, float endValue, float duration, bool snapping) {
    if (!target) return NullTweener<float>("Value");
    auto tween = MakePooled<Tweener<float>>([target] { return target->value(); }, [target](const float& v) { target->SetValue(v); },
                                                  endValue, duration);
    tween->SetSnapping(snapping);
    return Register(tween, target->TweenLifetime());
}

// The index is captured by value and passed on unchecked, so it must be one the target accepts.
// Weights of different indices can run side by side, but they share one lifetime object, so a Kill
// by that object ends them all.
std::shared_ptr<Tweener<float>> Tweens::BlendShapeWeight(ITweenBlendShapes* target, int index, float endValue, float duration) {
    if (!target) return NullTweener<float>("BlendShapeWeight");
    return Register(MakePooled<Tweener<float>>([target, index] { return target->GetBlendShapeWeight(index); },
                                                     [target, index](const float& w) { target->SetBlendShapeWeight(index, w); }, endValue, duration),
                    target->TweenLifetime());
}

} // namespace engine
