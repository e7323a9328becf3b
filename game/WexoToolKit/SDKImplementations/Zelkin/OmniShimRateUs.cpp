/*
 * Logs the object's creation through the toolkit logger and does nothing more.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimRateUs.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

OmniShimRateUs::OmniShimRateUs() { WexoGamesLoger::DebugLog("[OmniShim] OmniShimRateUs created"); }

} // namespace game
