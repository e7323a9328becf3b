/*
 * Turns a settings record into one live tween and controls its playback. The tween is built
 * lazily: Start, Play, Restart and Complete go through Ensure, which reuses an active tween or
 * calls Build, while Pause and Rewind act only on a tween that already exists. Build picks the
 * target from the kind, applies the shared options and hooks completion to the Completed signal.
 * The ById calls repeat these operations on the matching components of the same object.
 */
#include "engine/ui/TweenAnimationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TweenAnimationComponent::SetSettings(const TweenAnimationSettings& settings) {
    // The old tween goes first, since Ensure would otherwise keep reusing it while active and the
    // new settings would have no effect. Nothing is played here; the new tween appears on the next
    // call that goes through Ensure.
    Kill();
    _settings = settings;
}

void TweenAnimationComponent::Start() {
    // Played, restarted or rewound before its first frame: that call stands.
    if (_tween) return;
    if (!_settings.autoPlay) {
        // Building now matters even without autoPlay: with "from" set, Build moves the object to
        // its starting look at once, so it waits there and not at its resting place.
        if (Ensure()) _tween->Pause();
        return;
    }
    if (Ensure()) _tween->Play();
}

void TweenAnimationComponent::OnDestroy() { Kill(); }

// Answers whether _tween can be used. Inactive settings refuse even when a tween exists, and a
// tween that is no longer active, for example after autoKill, is replaced by one built from the
// object's current values.
bool TweenAnimationComponent::Ensure() {
    if (!_settings.isActive) return false;
    if (_tween && _tween->IsActive()) return true;
    _tween = Build();
    return _tween != nullptr;
}

std::shared_ptr<Tween> TweenAnimationComponent::Build() {
    GameObject* object = gameObject();
    Transform* transform = object->transform();
    // Null when the object has a plain Transform; the two kinds that need a RectTransform then
    // leave the tween null and end in the error below.
    auto* rect = dynamic_cast<RectTransform*>(transform);
    const TweenAnimationSettings& s = _settings;
    std::shared_ptr<Tween> tween;
    // "From": jump to the end value now and tween back to the value found.
    switch (s.kind) {
    case TweenAnimationKind::Move:
    case TweenAnimationKind::LocalMove: {
        const bool local = s.kind == TweenAnimationKind::LocalMove;
        Vector3 target = s.endValue;
        if (s.from) {
            // The current value must be read before it is overwritten, because it becomes the
            // target. With the object at x 10 and endValue x 5, "from" jumps to 5 and tweens to
            // 10; with "relative" as well it jumps to 15 and tweens to 10.
            const Vector3 here = local ? transform->localPosition() : transform->position();
            if (local) {
                transform->SetLocalPosition(s.relative ? here + s.endValue : s.endValue);
            } else {
                transform->SetPosition(s.relative ? here + s.endValue : s.endValue);
            }
            target = here;
        }
        tween = local ? std::static_pointer_cast<Tween>(Tweens::LocalMove(transform, target, s.duration))
                      : std::static_pointer_cast<Tween>(Tweens::Move(transform, target, s.duration));
        // With "from" the target is already an absolute position, so marking the tween relative
        // would add the start value to it a second time. Without "from", a start of 10 and an
        // endValue of 5 end at 15.
        if (s.relative && !s.from) tween->SetRelative();
        break;
    }
    case TweenAnimationKind::Scale: {
        Vector3 target = s.endValue;
        if (s.from) {
            const Vector3 here = transform->localScale();
            transform->SetLocalScale(s.relative ? here + s.endValue : s.endValue);
            target = here;
        }
        tween = Tweens::Scale(transform, target, s.duration);
        if (s.relative && !s.from) tween->SetRelative();
        break;
    }
    case TweenAnimationKind::Rotate:
        tween = Tweens::Rotate(transform, s.endValue, s.duration);
        if (s.relative) tween->SetRelative();
        break;
    case TweenAnimationKind::LocalRotate:
        tween = Tweens::LocalRotate(transform, s.endValue, s.duration);
        if (s.relative) tween->SetRelative();
        break;
    case TweenAnimationKind::AnchorPos:
    case TweenAnimationKind::SizeDelta: {
        if (!rect) break;
        const bool position = s.kind == TweenAnimationKind::AnchorPos;
        // Anchored positions and sizes are two-dimensional, so the z of endValue is dropped.
        Vector2 target{s.endValue.x, s.endValue.y};
        if (s.from) {
            const Vector2 here = position ? rect->anchoredPosition() : rect->sizeDelta();
            const Vector2 start = s.relative ? here + target : target;
            if (position) {
                rect->SetAnchoredPosition(start);
            } else {
                rect->SetSizeDelta(start);
            }
            target = here;
        }
        tween = position ? Tweens::AnchorPos(rect, target, s.duration) : Tweens::SizeDelta(rect, target, s.duration);
        if (s.relative && !s.from) tween->SetRelative();
        break;
    }
    case TweenAnimationKind::Fade: {
        float target = s.endAlpha;
        // The canvas group wins over a graphic on the same object, so the fade covers the group as
        // a whole. Fading the graphic changes only the alpha of its colour.
        if (auto* group = object->GetComponent<CanvasGroup>()) {
            if (s.from) {
                target = group->alpha();
                group->SetAlpha(s.endAlpha);
            }
            tween = Tweens::Fade(static_cast<ITweenAlpha*>(group), target, s.duration);
        } else if (auto* graphic = object->GetComponent<Graphic>()) {
            if (s.from) {
                target = graphic->color().a;
                Color c = graphic->color();
                c.a = s.endAlpha;
                graphic->SetColor(c);
            }
            tween = Tweens::Fade(static_cast<ITweenColor*>(graphic), target, s.duration);
        }
        break;
    }
    case TweenAnimationKind::Color:
        if (auto* graphic = object->GetComponent<Graphic>()) {
            Color target = s.endColor;
            if (s.from) {
                target = graphic->color();
                graphic->SetColor(s.endColor);
            }
            tween = Tweens::ColorTo(graphic, target, s.duration);
        }
        break;
    case TweenAnimationKind::PunchScale:
        // For the three punch kinds endValue is the punch itself, not a destination, and only they
        // read vibrato and elasticity.
        tween = Tweens::PunchScale(transform, s.endValue, s.duration, s.vibrato, s.elasticity);
        break;
    case TweenAnimationKind::PunchPosition:
        tween = Tweens::PunchPosition(transform, s.endValue, s.duration, s.vibrato, s.elasticity);
        break;
    case TweenAnimationKind::PunchRotation:
        tween = Tweens::PunchRotation(transform, s.endValue, s.duration, s.vibrato, s.elasticity);
        break;
    }
    // Reached with null when the RectTransform, canvas group or graphic that the kind needs is
    // absent. _tween then stays null, so each later call through Ensure tries again and logs
    // again.
    if (!tween) {
        Log::Error("[TweenAnimationComponent] {}: nothing on the object to animate with {}", object->name(), EnumName(s.kind));
        return nullptr;
    }
    tween->SetDelay(s.delay).SetEase(s.ease).SetLoops(s.loops, s.loopType).SetUpdate(s.ignoreTimeScale).SetAutoKill(s.autoKill);
    if (!s.id.empty()) tween->SetId(s.id);
    // Ties the tween to the object, so that it does not go on driving a transform or graphic that
    // has been destroyed.
    tween->SetLink(object);
    // The tween is shared through tween() and may outlive this component, so the callback holds a
    // Ref and checks it; a captured "this" could dangle.
    Ref<TweenAnimationComponent> self(this);
    tween->OnComplete([self] {
        if (TweenAnimationComponent* component = self.Get()) component->Completed.Invoke();
    });
    return tween;
}

void TweenAnimationComponent::Play() {
    if (Ensure()) _tween->Play();
}

void TweenAnimationComponent::Restart() {
    if (Ensure()) _tween->Restart();
}

void TweenAnimationComponent::Pause() {
    if (_tween) _tween->Pause();
}

void TweenAnimationComponent::Rewind() {
    if (_tween) _tween->Rewind();
}

// Builds the tween when needed, so an animation that was never played still lands on its end
// value.
void TweenAnimationComponent::Complete() {
    if (Ensure()) _tween->Complete();
}

void TweenAnimationComponent::Kill() {
    if (_tween) _tween->Kill();
    // Dropping the pointer makes the next Ensure build afresh, and lets Start build if it has not
    // run yet.
    _tween.reset();
}

bool TweenAnimationComponent::IsPlaying() const { return _tween && _tween->IsPlaying(); }

// Ids are compared exactly, so an empty id selects the components without one. The count is of
// matching components, including those whose settings are inactive and for which the action did
// nothing.
template <typename Action>
int TweenAnimationComponent::ForEachWithId(const std::string& id, Action action) {
    int reached = 0;
    for (TweenAnimationComponent* component : gameObject()->GetComponents<TweenAnimationComponent>()) {
        if (component->id() != id) continue;
        action(*component);
        ++reached;
    }
    return reached;
}

int TweenAnimationComponent::PlayById(const std::string& id) {
    return ForEachWithId(id, [](TweenAnimationComponent& c) { c.Play(); });
}

int TweenAnimationComponent::RestartById(const std::string& id) {
    return ForEachWithId(id, [](TweenAnimationComponent& c) { c.Restart(); });
}

int TweenAnimationComponent::PauseById(const std::string& id) {
    return ForEachWithId(id, [](TweenAnimationComponent& c) { c.Pause(); });
}

int TweenAnimationComponent::RewindById(const std::string& id) {
    return ForEachWithId(id, [](TweenAnimationComponent& c) { c.Rewind(); });
}

int TweenAnimationComponent::CompleteById(const std::string& id) {
    return ForEachWithId(id, [](TweenAnimationComponent& c) { c.Complete(); });
}

// Goes through the tween manager and not this object's components, so it reaches only tweens that
// are already built.
int TweenAnimationComponent::RewindAll(const std::string& id) { return TweenManager::Rewind(id); }

} // namespace engine
