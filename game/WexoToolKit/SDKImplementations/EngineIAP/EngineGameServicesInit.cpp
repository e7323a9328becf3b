#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineGameServicesInit.h"

#include "engine/log/Log.h"

namespace game {

void EngineGameServicesInit::DebugInitilize() { engine::Log::Info("[SDKes] Engine Services Initilize"); }

} // namespace game
