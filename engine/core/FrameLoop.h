#pragma once

#include <functional>
#include <vector>

namespace engine {

// The phases of one frame, in the order they run.
enum class FramePhase {
    Input,      // platform events and input devices
    Physics,    // fixed steps and trigger callbacks
    Update,     // Start and Update of components
    Routines,   // routines, task continuations, scene loads, asset completions
    Tweens,
    LateUpdate,
    Render,     // draw and present
    EndOfFrame, // end-of-frame routines, then deferred destruction
};

// Runs one frame: advances Time, then each phase's systems in the order they were added. The
// component phases (Update, LateUpdate) and deferred destruction are built in.
class FrameLoop {
public:
    using System = std::function<void()>;

    // Adds work to a phase; systems of one phase run in the order they were added.
    static void AddSystem(FramePhase phase, System system);
    // Runs one frame that lasted `unscaledDelta` seconds.
    static void Step(float unscaledDelta);
    // Forgets every added system.
    static void ClearSystems();
};

} // namespace engine
