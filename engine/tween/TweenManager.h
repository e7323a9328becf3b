#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Object;
class Tween;

// Runs every live tween once a frame (the frame loop's Tweens phase) and answers the id and
// target controls. Tweens made during the update start at the next update.
class TweenManager {
public:
    // Takes a new tween into the update list (the Tweens factory functions call it).
    static void Add(const std::shared_ptr<Tween>& tween);
    // Advances every playing tween by the frame's scaled (or, for unscaled tweens, unscaled) delta
    // and forgets killed ones.
    static void Update();
    // Kills every tween without callbacks and forgets them (end of run, tests).
    static void Reset();

    // Controls of every tween with the id (or writing into the target); each answers how many it reached.
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const std::string& id);
    static int Pause(const std::string& id);
    static int Play(const std::string& id);
    static int Restart(const std::string& id);
    static int Rewind(const std::string& id);
    static int KillAll(bool complete = false);
    // True when a live tween has the id (with alsoPaused false: a playing one).
    static bool IsTweening(const std::string& id, bool alsoPaused = true);
    // Live tweens in the update list (sequence elements not counted).
    static std::size_t ActiveCount();
};

} // namespace engine
