/*
 * Writes a debug line where a platform review would otherwise be requested.
 */
#include "game/WexoToolKit/Runtime/Core/RateUs/RateUsImplementations.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void NoInternetRateUs::ShowRateUS() { WexoGamesLoger::DebugLog("[NoInternet] ShowRateUS"); }

} // namespace game
