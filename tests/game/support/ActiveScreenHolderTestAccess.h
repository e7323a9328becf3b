#pragma once

#include "game/AmazonFireTvHelper/Input/ActiveScreenHolder.h"
#include "game/AmazonFireTvHelper/Input/InputReadRunner.h"

namespace game {

// What tests do to the screen holder that a run never does.
struct ActiveScreenHolderTestAccess {
    // Forgets the holder (a new run): the routines on its runner stop; the outline and runner
    // objects stay where they are.
    static void Forget() {
        if (!ActiveScreenHolder::_instance) return;
        if (InputReadRunner* runner = ActiveScreenHolder::_instance->_inputReadRunner.Get()) runner->StopAllRoutines();
        ActiveScreenHolder::_instance.reset();
    }
};

} // namespace game
