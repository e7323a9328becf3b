/*
 * Writes one fixed line to the toolkit logger and starts nothing itself.
 */
#include "game/WexoToolKit/SDKImplementations/IOS/IOSAttInit.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void IOSAttInit::DebugInitilize() { WexoGamesLoger::DebugLog("[SDKes] IOS ATT Initilize"); }

} // namespace game
