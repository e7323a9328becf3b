#pragma once

#include "game/Plugins/TweenComponents/AnimationType.h"

#include "engine/signals/Signal.h"

namespace game {

// The designer-bound events of a tween component's tween.
struct TweenAnimationEvents {
    engine::Signal<> onStart;
    engine::Signal<> onComplete;
    engine::Signal<> onKill;
    engine::Signal<> onPause;
    engine::Signal<> onPlay;
};

// What a tween component does with its tween at each moment of its life.
struct AnimationBehaviour {
    bool playOnCreate = true;
    OnDeactivateBehaviour onDeactivate = OnDeactivateBehaviour::Nothing;
    OnActivateBehaviour onActivate = OnActivateBehaviour::Nothing;
    OnTeardownBehaviour onTeardown = OnTeardownBehaviour::Kill;
    TweenAnimationEvents events;
};

} // namespace game
