/*
 * Writes the log line of a start-up with no other work.
 */
#include "game/WexoToolKit/SDKImplementations/Dummies/AndroidTune.h"

#include "engine/log/Log.h"

namespace game {

void AndroidTune::DebugInitilize() { engine::Log::Info("[SDKes] AndroidTune initialized"); }

} // namespace game
