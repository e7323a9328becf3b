/*
 * Writes the start-up line straight to the engine log.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimInit.h"

#include "engine/log/Log.h"

namespace game {

void OmniShimInit::DebugInitilize() { engine::Log::Info("[SDKes] OmniShim Initilize"); }

} // namespace game
