/*
 * Turns a settings record into a tween and runs it through the component's life. Setup asks the
 * subclass for the tween through CreateAnimationTween and connects its notifications to the
 * designer events and the code handlers. Awake calls Setup when playOnCreate is set; otherwise the
 * first Play does. OnEnable, OnDisable and OnDestroy then apply the configured behaviours to a
 * tween that is still active. The tween's callbacks hold a raw pointer to the component, so
 * OnDestroy has to detach them.
 */
#include "game/Plugins/TweenComponents/TweenAnimationBase.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

void Raise(const EditorEvent& event) {
    if (event) event->Invoke();
}

void Call(const IAnimation::Handler& handler) {
    if (handler) handler();
}

} // namespace

// The ease starts as Linear, so the straight curve from (0, 0) to (1, 1) has no effect until the
// ease is changed to Unset. Fields not set here keep the defaults of TweenSettings.
TweenSettings TweenAnimationBase::CreateNewSettings() {
    TweenSettings settings;
    settings.ease = engine::Ease::Linear;
    settings.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    settings.colorValue = engine::Color(1, 1, 1, 1);
    settings.loopsCount = 1;
    settings.loopType = engine::LoopType::Restart;
    return settings;
}

// Picks the tween by animation type, then applies the options common to all types. The value
// fields are shared between types, so a field's meaning depends on the type: floatValue is the
// target for UIFade, while Jump passes it along with intValue beside the vector3Value target.
std::shared_ptr<engine::Tween> TweenAnimationBase::CreateTween(const TweenSettings& s) {
    using engine::Tweens;
    std::shared_ptr<engine::Tween> tween;
    switch (s.animation) {
    case AnimationType::Move: tween = Tweens::Move(s.transformValue, s.vector3Value, s.duration, false); break;
    case AnimationType::LocalMove: tween = Tweens::LocalMove(s.transformValue, s.vector3Value, s.duration, false); break;
    case AnimationType::Scale: tween = Tweens::Scale(s.transformValue, s.vector3Value, s.duration); break;
    case AnimationType::Rotate: tween = Tweens::Rotate(s.transformValue, s.vector3Value, s.duration, s.rotateMode); break;
    case AnimationType::LocalRotate: tween = Tweens::LocalRotate(s.transformValue, s.vector3Value, s.duration, s.rotateMode); break;
    case AnimationType::Jump: tween = Tweens::Jump(s.transformValue, s.vector3Value, s.floatValue, s.intValue, s.duration, false); break;
    case AnimationType::LocalJump: tween = Tweens::LocalJump(s.transformValue, s.vector3Value, s.floatValue, s.intValue, s.duration, false); break;
    case AnimationType::UISize: tween = Tweens::SizeDelta(s.rectTransformValue, s.vector2Value, s.duration, false); break;
    case AnimationType::UIPosition: tween = Tweens::AnchorPos(s.rectTransformValue, s.vector2Value, s.duration, false); break;
    case AnimationType::UIPivot: tween = Tweens::Pivot(s.rectTransformValue, s.vector2Value, s.duration); break;
    case AnimationType::UIColor: tween = Tweens::ColorTo(s.graphicValue, s.colorValue, s.duration); break;
    case AnimationType::UIFade: tween = Tweens::Fade(s.graphicValue, s.floatValue, s.duration); break;
    case AnimationType::Slider: tween = Tweens::Value(s.sliderValue, s.floatValue, s.duration, false); break;
    // Here intValue goes before floatValue, the reverse of the jumps.
    case AnimationType::BlendShape: tween = Tweens::BlendShapeWeight(s.skinnedMeshValue, s.intValue, s.floatValue, s.duration); break;
    case AnimationType::UICanvasGroupFade: tween = Tweens::Fade(s.canvasGroupValue, s.floatValue, s.duration); break;
    }
    // A type value outside the switch leaves the tween null, and callers must cope with the null
    // result.
    if (!tween) {
        engine::Log::Error("[TweenAnimationBase] Animation type {} is not implemented", static_cast<int>(s.animation));
        return nullptr;
    }
    tween->SetRelative(s.isRelative);
    tween->SetDelay(s.delay);
    tween->SetLoops(s.loopsCount, s.loopType);
    // Unset is the marker for using the custom curve instead of a named ease.
    if (s.ease == engine::Ease::Unset) tween->SetEase(s.curve);
    else tween->SetEase(s.ease);
    // The event is copied into the callback, so the callback does not refer back to the settings
    // record.
    tween->OnStart([event = s.onStartEvent] { Raise(event); });
    tween->OnComplete([event = s.onCompleteEvent] { Raise(event); });
    return tween;
}

// Replaces the held tween with a new one; when none could be made, _tween stays null and the other
// methods do nothing. In each callback the designer event is raised before the code handler. The
// handler is read from its field at that moment, so one set after Setup still takes effect, and it
// carries over to later tweens.
void TweenAnimationBase::Setup() {
    _tween = CreateAnimationTween();
    if (!_tween) return;
    TweenAnimationEvents& events = _behaviour.events;
    _tween->OnStart([this, &events] {
        events.onStart.Invoke();
        Call(_onStartHandler);
    });
    _tween->OnComplete([this, &events] {
        events.onComplete.Invoke();
        Call(_onCompleteHandler);
    });
    _tween->OnKill([this, &events] {
        events.onKill.Invoke();
        Call(_onKillHandler);
    });
    _tween->OnPause([this, &events] {
        events.onPause.Invoke();
        Call(_onPauseHandler);
    });
    _tween->OnPlay([this, &events] {
        events.onPlay.Invoke();
        Call(_onPlayHandler);
    });
}

// A tween can be held yet no longer active, for instance once killed, so both parts are checked.
bool TweenAnimationBase::Live() const { return _tween && _tween->IsActive(); }

// Resumes an active tween; otherwise builds a new one from the current settings, which is how a
// component with playOnCreate off gets its first.
IAnimation& TweenAnimationBase::Play() {
    if (Live()) _tween->Play();
    else Setup();
    return *this;
}

IAnimation& TweenAnimationBase::Pause() {
    if (_tween) _tween->Pause();
    return *this;
}

IAnimation& TweenAnimationBase::Restart() {
    if (_tween) _tween->Restart(true);
    return *this;
}

void TweenAnimationBase::Rewind() {
    if (_tween) _tween->Rewind(true);
}

IAnimation& TweenAnimationBase::Kill(bool complete) {
    if (_tween) _tween->Kill(complete);
    return *this;
}

IAnimation& TweenAnimationBase::OnStart(Handler handler) {
    _onStartHandler = std::move(handler);
    return *this;
}

IAnimation& TweenAnimationBase::OnComplete(Handler handler) {
    _onCompleteHandler = std::move(handler);
    return *this;
}

IAnimation& TweenAnimationBase::OnKill(Handler handler) {
    _onKillHandler = std::move(handler);
    return *this;
}

IAnimation& TweenAnimationBase::OnPause(Handler handler) {
    _onPauseHandler = std::move(handler);
    return *this;
}

IAnimation& TweenAnimationBase::OnPlay(Handler handler) {
    _onPlayHandler = std::move(handler);
    return *this;
}

void TweenAnimationBase::Awake() {
    if (_behaviour.playOnCreate) Setup();
}

// Does nothing without an active tween, so enabling the component again does not bring back one
// that onDeactivate killed.
void TweenAnimationBase::OnEnable() {
    if (!Live()) return;
    switch (_behaviour.onActivate) {
    case OnActivateBehaviour::Restart: _tween->Restart(true); break;
    case OnActivateBehaviour::Unpause: _tween->Play(); break;
    case OnActivateBehaviour::Nothing: break;
    }
}

void TweenAnimationBase::OnDisable() {
    if (!Live()) return;
    switch (_behaviour.onDeactivate) {
    case OnDeactivateBehaviour::Kill: _tween->Kill(false); break;
    // Kill with true finishes the tween first, with false it stops where it is; that flag is all
    // that separates Complete from Kill.
    case OnDeactivateBehaviour::Complete: _tween->Kill(true); break;
    case OnDeactivateBehaviour::Pause: _tween->Pause(); break;
    case OnDeactivateBehaviour::Nothing: break;
    }
}

// The configured end comes first and the detaching last, so a callback raised during the kill can
// still reach the events and handlers. With Nothing the tween may run on, but without its
// callbacks.
void TweenAnimationBase::OnDestroy() {
    if (Live()) {
        switch (_behaviour.onTeardown) {
        case OnTeardownBehaviour::Kill: _tween->Kill(false); break;
        case OnTeardownBehaviour::Complete: _tween->Kill(true); break;
        case OnTeardownBehaviour::Nothing: break;
        }
    }
    // The component is freed after this: a tween left running must not call back into it.
    if (_tween) {
        _tween->OnStart(nullptr).OnComplete(nullptr).OnKill(nullptr).OnPause(nullptr).OnPlay(nullptr);
    }
}

} // namespace game
