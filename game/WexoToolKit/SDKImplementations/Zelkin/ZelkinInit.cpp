/*
 * Writes the start-up line of the partner store to the engine log.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinInit.h"

#include "engine/log/Log.h"

namespace game {

void ZelkinInit::DebugInitilize() { engine::Log::Info("[SDKes] Zelkin Initilize"); }

} // namespace game
