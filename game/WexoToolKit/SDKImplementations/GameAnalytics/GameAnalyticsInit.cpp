/*
 * Logs one info line; the start itself is completed in the header.
 */
#include "game/WexoToolKit/SDKImplementations/GameAnalytics/GameAnalyticsInit.h"

#include "engine/log/Log.h"

namespace game {

void GameAnalyticsInit::DebugInitilize() { engine::Log::Info("[SDKes] GameAnalytics Initilize"); }

} // namespace game
