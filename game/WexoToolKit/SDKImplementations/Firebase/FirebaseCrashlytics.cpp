/*
 * Supplies the start-up log line; the hook-up itself comes from FirebaseHookUp.
 */
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseCrashlytics.h"

#include "engine/log/Log.h"

namespace game {

void FirebaseCrashlytics::DebugInitilize() { engine::Log::Info("[SDKes] FirebaseCrashlytics Initilize"); }

} // namespace game
