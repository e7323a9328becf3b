#pragma once

#include "engine/async/Task.h"

namespace engine {

// A task that completes at the first continuation phase at which `milliseconds` of unscaled time
// have passed (checked once a frame, in whole milliseconds). Zero or less completes at once.
Task<void> Delay(int milliseconds);

} // namespace engine
