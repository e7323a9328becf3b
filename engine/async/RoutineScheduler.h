#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"

#include <cstddef>

namespace engine {

// Runs frame-stepped routines (see Routine.h) on the main thread. Every routine has an owner key;
// the World stops a component's routines when it is disabled, its object deactivated or it is
// destroyed. Routines resume in the order they were started. Stopping a routine from inside a
// routine (itself or another) is safe: a routine that stops itself runs on to its next wait and
// ends there, without resuming.
class RoutineScheduler {
public:
    // Runs `routine` at once up to its first wait and returns its handle (already not running if
    // the routine ended before waiting). An invalid routine logs and gives an invalid handle.
    static RoutineHandle Start(Routine routine, const void* owner);
    // Ends the routine (its frame and every nested routine's are destroyed); nothing for a handle
    // that is invalid or whose routine already ended.
    static void Stop(RoutineHandle handle);
    // Stops every routine started with this owner.
    static void StopAllOwnedBy(const void* owner);
    // True while the routine has not ended and was not stopped.
    static bool IsRunning(RoutineHandle handle);
    // How many routines are running (for tests and diagnostics).
    static std::size_t RunningCount();

    // The routine phase of a frame: resumes routines waiting for the next frame and routines whose
    // scaled or unscaled seconds are over (waits made during this frame wait for a later one).
    static void ResumeFrameRoutines();
    // The end-of-frame phase: resumes routines waiting for the end of this frame.
    static void ResumeEndOfFrameRoutines();

    // Destroys every routine without resuming it (tests, shutdown); not callable from a routine.
    static void Reset();
};

} // namespace engine
