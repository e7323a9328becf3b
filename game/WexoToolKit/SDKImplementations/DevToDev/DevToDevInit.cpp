/*
 * Supplies the log line of a start-up that does no other work.
 */
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevInit.h"

#include "engine/log/Log.h"

namespace game {

void DevToDevInit::DebugInitilize() { engine::Log::Info("[SDKes] DevToDevInit Initilize"); }

} // namespace game
