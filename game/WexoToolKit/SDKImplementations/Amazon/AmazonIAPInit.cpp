/*
 * Names the store in the engine log without starting anything.
 */
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIAPInit.h"

#include "engine/log/Log.h"

namespace game {

void AmazonIAPInit::DebugInitilize() { engine::Log::Info("[SDKes] Amazon IAP Initilize"); }

} // namespace game
