#include "engine/async/RoutineScheduler.h"

namespace engine {

void RoutineScheduler::StopAllOwnedBy(const void*) {}

} // namespace engine
