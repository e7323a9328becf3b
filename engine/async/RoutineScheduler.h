#pragma once

#include <cstdint>

namespace engine {

// Frame-stepped routines (see Routine.h). Every routine has an owner key; routines of an owner
// stop when the owner's object becomes inactive or the owner is destroyed.
class RoutineScheduler {
public:
    // Stops every routine started with this owner.
    static void StopAllOwnedBy(const void* owner);
};

} // namespace engine
