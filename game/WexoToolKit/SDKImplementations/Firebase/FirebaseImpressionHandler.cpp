/*
 * Logs the start-up line, which names Firebase Analytics rather than this class.
 */
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseImpressionHandler.h"

#include "engine/log/Log.h"

namespace game {

void FirebaseImpressionHandler::DebugInitilize() { engine::Log::Info("[SDKes] Firebase Analytics Initilize"); }

} // namespace game
