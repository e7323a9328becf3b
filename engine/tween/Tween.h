#pragma once

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Sequence;

// What a tween linked to an object does when that object goes away or is switched off.
enum class LinkBehaviour {
    KillOnDestroy, // killed when the object is destroyed
    KillOnDisable, // killed when the object is destroyed or inactive in the hierarchy
};

// A value that changes over time: the base of value tweens (Tweener) and sequences. Tweens are
// made by the Tweens factory functions, start playing by themselves at the next tween update (after
// their delay) and are killed when they complete, unless SetAutoKill(false). A killed tween stays a
// valid object (its holders keep their shared_ptr) but is inactive: every control call on it does
// nothing and IsActive() answers false.
//
// Settings (SetDelay, SetLoops, SetEase, SetRelative, SetUpdate, SetId, SetLink, SetAutoKill and
// the callbacks) chain; settings other than callbacks, ids and links take effect only before the
// tween has started. Each callback kind holds one handler: setting it again replaces the first.
//
// Tween time: the delay runs first (once, not per loop), then the loops, each lasting Duration(false).
// Loop types: Restart plays each loop from the start, Yoyo plays every second loop backwards,
// Incremental moves the start and end on by the change at every loop.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Seconds to wait before the tween starts (negative counts as 0).
    Tween& SetDelay(float seconds);
    // `loops` loops of `type` (-1: endless; 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // A standard ease; Unset keeps a curve set earlier, or the default ease without one.
    Tween& SetEase(Ease ease, float overshoot = EaseFunctions::DEFAULT_OVERSHOOT, float period = 0.0f);
    // A curve ease: the curve maps the fraction of the loop's time (0..1) to the eased fraction.
    Tween& SetEase(const AnimationCurve& curve);
    // With true the end value is an offset added to the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    // With true the tween runs on unscaled time (ignores Time::timeScale, keeps running at 0).
    Tween& SetUpdate(bool ignoreTimeScale);
    // Names the tween for the id-based controls of TweenManager.
    Tween& SetId(std::string id);
    Tween& SetId(int id) { return SetId(std::to_string(id)); }
    // Binds the tween to an object's lifetime: it is killed (OnKill runs, nothing more is written)
    // once the object is destroyed, or with KillOnDisable also when it is inactive. Null unlinks.
    Tween& SetLink(GameObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    // With false a completed tween stays alive (it can be rewound and played again) until killed.
    Tween& SetAutoKill(bool autoKill);

    // Once, when the tween first starts (after its delay).
    Tween& OnStart(Callback callback);
    // When the tween starts playing: at its start and whenever Play resumes it from a pause.
    Tween& OnPlay(Callback callback);
    // When Pause stops a playing tween.
    Tween& OnPause(Callback callback);
    // After every update that moved the tween.
    Tween& OnUpdate(Callback callback);
    // At the end of every loop.
    Tween& OnStepComplete(Callback callback);
    // When the last loop ends.
    Tween& OnComplete(Callback callback);
    // When the tween is killed (by Kill, auto-kill or its link).
    Tween& OnKill(Callback callback);
    // When Rewind (or Restart) takes it back to the start.
    Tween& OnRewind(Callback callback);

    // Resumes a paused tween (a completed one stays complete).
    void Play();
    // Stops it where it is.
    void Pause();
    // Back to the start (its delay again unless includeDelay is false; a new delay when
    // changeDelayTo >= 0), then plays.
    void Restart(bool includeDelay = true, float changeDelayTo = -1.0f);
    // Back to the start value and paused; the delay runs again on the next Play unless includeDelay is false.
    void Rewind(bool includeDelay = true);
    // Jumps to the end of the last loop (values, OnStepComplete, OnComplete) and, with auto-kill, kills
    // it. Does nothing for endless loops.
    void Complete();
    // Kills the tween, completing it first when `complete`.
    void Kill(bool complete = false);
    // Moves to `time` seconds of tween time (delay excluded, loops included); plays on when andPlay.
    void Goto(float time, bool andPlay = false);

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing; }
    bool IsComplete() const { return _complete; }
    // True once the delay has run out and the start value was read.
    bool HasStarted() const { return _started; }
    // One loop's length, or with includeLoops every loop's (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    // Tween time played so far (delay excluded); with includeLoops false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return _completedLoops; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType loopType() const { return _loopType; }
    Ease ease() const { return _ease; }
    bool isRelative() const { return _relative; }
    bool IsUnscaled() const { return _unscaled; }
    const std::string& id() const { return _id; }
    // The object the tween writes into (shortcuts set it), or null.
    Object* Target() const { return _target.Get(); }
    // True while inside a sequence (sequences drive their elements).
    bool IsInSequence() const { return _inSequence; }

    // Advances the tween by `delta` seconds of its time base; TweenManager calls it once a frame.
    void Advance(float delta);

protected:
    Tween() = default;

    // Reads the start value (and works out the change); runs once, when the tween first starts.
    virtual void Startup() = 0;
    // Writes the value at `loopTime` (0..Duration(false), already reversed on yoyo loops) of loop
    // number `loopIndex` (for incremental loops).
    virtual void ApplyAt(float loopTime, int loopIndex) = 0;
    // One loop's length.
    virtual float LoopDuration() const = 0;
    // False once the object the tween writes into is gone: nothing is written any more.
    virtual bool TargetAlive() const { return true; }
    // A new pass of the loop begins at its start (restart / incremental loops, rewinds).
    virtual void OnLoopRestarted() {}

    // The eased fraction (0..1, overshoots allowed) for `loopTime`.
    float EasedFraction(float loopTime) const;
    // Records the object written into: once it is destroyed (or marked for destruction) nothing
    // more is written.
    void SetTargetObject(Object* target);
    bool TargetRefAlive() const;
    bool Locked(const char* what) const;

private:
    friend class Sequence;
    friend class TweenManager;

    bool LinkAlive() const;
    void StartIfNeeded();
    void GotoFull(float full);
    void ApplyLoop(float position, int loopIndex);
    // Sets the position within a sequence: `local` counts from the element's start, its delay included.
    void GotoFromSequence(float local);
    float Span() const;
    using SharedCallback = std::shared_ptr<const Callback>;
    // Calls the handler; it may replace or clear itself while it runs.
    static void Fire(const SharedCallback& callback);
    static SharedCallback Share(Callback callback);

    float _delay = 0.0f;
    float _elapsedDelay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = EaseFunctions::DEFAULT_EASE;
    float _overshoot = EaseFunctions::DEFAULT_OVERSHOOT;
    float _period = 0.0f;
    bool _useCurve = false;
    AnimationCurve _curve;
    bool _relative = false;
    bool _unscaled = false;
    bool _autoKill = true;
    std::string _id;
    Ref<Object> _target;
    Ref<GameObject> _targetOwner;
    bool _hasTarget = false;
    Ref<GameObject> _link;
    bool _hasLink = false;
    LinkBehaviour _linkBehaviour = LinkBehaviour::KillOnDestroy;

    bool _active = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _inSequence = false;
    bool _playFiredAtStart = false;
    int _completedLoops = 0;
    float _fullPosition = 0.0f;

    SharedCallback _onStart;
    SharedCallback _onPlay;
    SharedCallback _onPause;
    SharedCallback _onUpdate;
    SharedCallback _onStepComplete;
    SharedCallback _onComplete;
    SharedCallback _onKill;
    SharedCallback _onRewind;
};

} // namespace engine
