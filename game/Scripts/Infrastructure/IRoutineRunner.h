#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"

namespace game {

// Runs frame-stepped routines for plain objects that have no scene object of their own.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    // Starts the routine on the runner's object; answers its handle.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    // Stops the routine with that handle (nothing when it has ended).
    virtual void StopRoutine(engine::RoutineHandle handle) = 0;
};

} // namespace game
