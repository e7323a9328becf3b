/*
 * Writes this start-up step's line at info level.
 */
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseInit.h"

#include "engine/log/Log.h"

namespace game {

void FirebaseInit::DebugInitilize() { engine::Log::Info("[SDKes] FirebaseApp Initilize"); }

} // namespace game
