/*
 * Runs the life of a tween: delay, start, loops, completion and kill. Advance, Complete, Goto and
 * the sequence path all settle the delay and hand a full position, counted across loops, to
 * GotoFull. That starts the tween if needed, works out loop and position, and writes values
 * through ApplyLoop and the derived class's ApplyAt. Handlers may kill or change the tween while
 * it runs, so the active flag is checked again after they fire.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// More loop ends than this in one step are not replayed one by one (only the last is).
constexpr int MAX_LOOP_ENDS_PER_STEP = 64;

} // namespace

bool Tween::Locked(const char* what) const {
    if (!_started) return false;
    Log::Warning("[Tween] {} has no effect once the tween has started", what);
    return true;
}

Tween& Tween::SetDelay(float seconds) {
    if (!Locked("SetDelay")) _delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Locked("SetLoops")) return *this;
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (Locked("SetEase")) return *this;
    if (ease == Ease::Unset) {
        // Returns before storing overshoot and period, so those arguments are ignored with Unset.
        if (!_useCurve) _ease = EaseFunctions::DEFAULT_EASE;
        return *this;
    }
    _ease = ease;
    _useCurve = false;
    _overshoot = overshoot;
    _period = period;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (Locked("SetEase")) return *this;
    _curve = curve;
    _useCurve = true;
    _ease = Ease::Unset;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (!Locked("SetRelative")) _relative = relative;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    _unscaled = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}

Tween& Tween::SetLink(GameObject* object, LinkBehaviour behaviour) {
    _link = Ref<GameObject>(object);
    // Remembered apart from the reference, so that a destroyed link object can be told from having
    // no link.
    _hasLink = object != nullptr;
    _linkBehaviour = behaviour;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(Callback callback) { _onStart = Share(std::move(callback)); return *this; }
Tween& Tween::OnPlay(Callback callback) { _onPlay = Share(std::move(callback)); return *this; }
Tween& Tween::OnPause(Callback callback) { _onPause = Share(std::move(callback)); return *this; }
Tween& Tween::OnUpdate(Callback callback) { _onUpdate = Share(std::move(callback)); return *this; }
Tween& Tween::OnStepComplete(Callback callback) { _onStepComplete = Share(std::move(callback)); return *this; }
Tween& Tween::OnComplete(Callback callback) { _onComplete = Share(std::move(callback)); return *this; }
Tween& Tween::OnKill(Callback callback) { _onKill = Share(std::move(callback)); return *this; }
Tween& Tween::OnRewind(Callback callback) { _onRewind = Share(std::move(callback)); return *this; }

Tween::SharedCallback Tween::Share(Callback callback) {
    return callback ? MakePooled<Callback>(std::move(callback)) : nullptr;
}

void Tween::Fire(const SharedCallback& callback) {
    if (!callback) return;
    // Holds the handler while it runs; replacing it from inside would otherwise destroy the
    // function being executed.
    const SharedCallback keep = callback; // no copy of the handler: no allocation per call
    (*keep)();
}

void Tween::SetTargetObject(Object* target) {
    _target = Ref<Object>(target);
    _hasTarget = target != nullptr;
    GameObject* owner = dynamic_cast<GameObject*>(target);
    // A component also depends on its game object: TargetRefAlive stops the writing once that
    // owner is marked for destruction, even if the component itself is still alive.
    if (auto* component = dynamic_cast<Component*>(target)) owner = component->gameObject();
    _targetOwner = Ref<GameObject>(owner);
}

bool Tween::TargetRefAlive() const {
    if (!_hasTarget) return true;
    if (!_target.IsAlive()) return false;
    const GameObject* owner = _targetOwner.Get();
    return !owner || !owner->IsDestroying();
}

bool Tween::LinkAlive() const {
    if (!_hasLink) return true;
    GameObject* object = _link.Get();
    if (!object || object->IsDestroying()) return false;
    return _linkBehaviour != LinkBehaviour::KillOnDisable || object->activeInHierarchy();
}

float Tween::Duration(bool includeLoops) const {
    const float loop = LoopDuration();
    if (!includeLoops) return loop;
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return loop * static_cast<float>(_loops);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return _fullPosition;
    const float loop = LoopDuration();
    // The subtraction below would give 0 here: three loops of 2 seconds end at position 6 with 3
    // loops completed.
    if (_complete) return loop;
    return loop > 0.0f ? _fullPosition - loop * static_cast<float>(_completedLoops) : 0.0f;
}

float Tween::Span() const {
    const float loops = static_cast<float>(_loops < 0 ? 1 : _loops);
    return _delay + LoopDuration() * loops;
}

float Tween::EasedFraction(float loopTime) const {
    const float duration = LoopDuration();
    if (_useCurve) {
        // A loop without length counts as finished, as it does in EaseFunctions::Evaluate.
        const float fraction = duration > 0.0f ? std::clamp(loopTime / duration, 0.0f, 1.0f) : 1.0f;
        return _curve.Evaluate(fraction);
    }
    return EaseFunctions::Evaluate(_ease, loopTime, duration, _overshoot, _period);
}

void Tween::StartIfNeeded() {
    if (_started) return;
    // Set first, so a handler that moves the tween cannot start it twice. Startup then reads the
    // start value before OnStart runs.
    _started = true;
    Startup();
    Fire(_onStart);
    if (_playing && !_inSequence) {
        _playFiredAtStart = true;
        Fire(_onPlay);
    }
}

void Tween::ApplyLoop(float position, int loopIndex) {
    const float duration = LoopDuration();
    // Odd loops run backwards: with a duration of 2, position 0.5 of loop 1 is applied at 1.5.
    const bool reversed = _loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    ApplyAt(reversed ? duration - position : position, loopIndex);
}

// With three loops of 2 seconds, a move from 1.5 to 4.5 passes two loop ends, fires OnStepComplete
// for each and then applies 0.5 of loop index 2. A move backwards passes no loop ends and fires
// none.
void Tween::GotoFull(float full) {
    if (!_active) return;
    if (!LinkAlive()) {
        Kill(false);
        return;
    }
    StartIfNeeded();
    if (!_active) return;
    const float duration = LoopDuration();
    const bool endless = _loops < 0;
    const int loops = endless ? 1 : _loops;
    const float total = duration * static_cast<float>(loops);
    full = std::max(full, 0.0f);
    if (!endless) full = std::min(full, total);
    if (endless && duration <= 0.0f) full = 0.0f;

    int newLoops = 0;
    float position = 0.0f;
    bool reachesEnd = false;
    // The end is a case of its own because dividing the total by the duration would give position
    // 0 of a loop past the last one.
    if (!endless && (duration <= 0.0f || full >= total)) {
        newLoops = loops;
        position = duration;
        reachesEnd = true;
    } else if (duration > 0.0f) {
        newLoops = static_cast<int>(std::floor(full / duration));
        position = full - duration * static_cast<float>(newLoops);
    }
    const int previousLoops = _completedLoops;
    const bool wasComplete = _complete;
    _fullPosition = full;
    _completedLoops = newLoops;
    // Moving back from the end makes the tween completable again.
    if (!reachesEnd) _complete = false;

    // Loop ends passed on the way: each ends its loop on its end value, then the next loop begins.
    int firstEnd = previousLoops;
    // A long step over very short loops thus fires OnStepComplete once instead of for every loop
    // passed.
    if (newLoops - firstEnd > MAX_LOOP_ENDS_PER_STEP) firstEnd = newLoops - 1;
    for (int loop = firstEnd; loop < newLoops && _active; ++loop) {
        // The final loop end is left to the block below, so its handler already sees the tween as
        // complete.
        if (!(reachesEnd && loop == newLoops - 1)) {
            ApplyLoop(duration, loop);
            Fire(_onStepComplete);
            if (!_active) return;
            ApplyLoop(0.0f, loop + 1);
            // A yoyo loop turns around instead of jumping back, and a sequence needs its last time
            // kept to notice the change of direction.
            if (_loopType != LoopType::Yoyo) OnLoopRestarted();
        }
    }
    if (!_active) return;
    if (reachesEnd) {
        ApplyLoop(duration, loops - 1);
        // Going to the end again rewrites the end value but fires no handlers a second time.
        if (wasComplete) return;
        _complete = true;
        _playing = false;
        if (previousLoops < newLoops) Fire(_onStepComplete);
        Fire(_onComplete);
        // Elements of a sequence stay active, since another loop or a rewind of the sequence may
        // need them again.
        if (_active && _autoKill && !_inSequence) Kill(false);
        return;
    }
    ApplyLoop(position, newLoops);
}

void Tween::Advance(float delta) {
    if (!_active || !_playing) return;
    if (!LinkAlive() || !TargetAlive()) {
        Kill(false);
        return;
    }
    if (_elapsedDelay < _delay) {
        _elapsedDelay += delta;
        if (_elapsedDelay < _delay) return;
        // Time left over from the delay goes to the tween: with a delay of 1, 0.9 waited and a
        // step of 0.2, it starts at 0.1.
        delta = _elapsedDelay - _delay;
        _elapsedDelay = _delay;
    }
    GotoFull(_fullPosition + delta);
    if (_active) Fire(_onUpdate);
}

void Tween::GotoFromSequence(float local) {
    float inner = local - _delay;
    if (inner < 0.0f) {
        if (!_started) return; // not reached yet: its start value is read when it is
        // Already started and moved back into its delay: it is held at its start value.
        inner = 0.0f;
    }
    inner = std::min(inner, Duration(true));
    // Unchanged elements are left alone, so an element that finished does not overwrite a later
    // element that animates the same value.
    if (_started && inner == _fullPosition) return;
    if (!TargetAlive()) return;
    _elapsedDelay = _delay;
    GotoFull(inner);
}

void Tween::Play() {
    if (!_active || _playing || _complete) return;
    _playing = true;
    // Before the start OnPlay is left to StartIfNeeded, so it does not fire during the delay.
    if (_started) Fire(_onPlay);
}

void Tween::Pause() {
    if (!_active || !_playing) return;
    _playing = false;
    Fire(_onPause);
}

void Tween::Rewind(bool includeDelay) {
    if (!_active) return;
    _playing = false;
    if (includeDelay) _elapsedDelay = 0.0f;
    const bool moved = _started && (_fullPosition > 0.0f || _complete);
    _complete = false;
    // The tween stays started, so the start value read by Startup is reused. One that has not
    // started has nothing to write back.
    if (_started) {
        _completedLoops = 0;
        _fullPosition = 0.0f;
        if (TargetAlive() && LinkAlive()) ApplyLoop(0.0f, 0);
        OnLoopRestarted();
    }
    if (moved || includeDelay) Fire(_onRewind);
}

void Tween::Restart(bool includeDelay, float changeDelayTo) {
    if (!_active) return;
    Rewind(includeDelay);
    if (changeDelayTo >= 0.0f) {
        // Written directly, because SetDelay refuses changes after the start.
        _delay = changeDelayTo;
        _elapsedDelay = 0.0f;
    }
    _playing = true;
    if (_started) Fire(_onPlay);
}

void Tween::Complete() {
    if (!_active || _complete || _loops < 0) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    // Skips any delay still to run, so the jump also works on a tween that is waiting.
    _elapsedDelay = _delay;
    GotoFull(Duration(true));
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (complete) Complete();
    // Completing may already have killed the tween through auto-kill or a handler; without this
    // check OnKill would fire twice.
    if (!_active) return;
    _active = false;
    _playing = false;
    Fire(_onKill);
}

void Tween::Goto(float time, bool andPlay) {
    if (!_active) return;
    _elapsedDelay = _delay;
    GotoFull(time);
    // Stopping here does not fire OnPause, unlike Pause.
    if (_active && andPlay && !_complete) Play();
    else if (_active && !andPlay) _playing = false;
}

} // namespace engine
