#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"

#include "engine/log/Log.h"

namespace game {

void ApplovingInit::DebugInitilize() { engine::Log::Info("[SDKes] Applovin Initilize"); }

} // namespace game
