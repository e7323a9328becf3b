#pragma once

#include "engine/async/Task.h"

#include <functional>

namespace engine {

// A task that completes with true at the first frame at which `condition` holds (at once when it
// already does), or with false once `timeoutMilliseconds` of unscaled time have passed without it,
// so that a wait for something that never happens cannot stall its caller for good. The condition
// is checked once a frame, in the continuation phase.
Task<bool> WaitUntil(std::function<bool()> condition, int timeoutMilliseconds);

} // namespace engine
