/*
 * Logs banner calls and availability queries without showing an ad.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimAds.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

OmniShimAds::OmniShimAds() { WexoGamesLoger::DebugLog("[OmniShim] OmniShimAds created"); }

// Leaves _isBannerVisible alone, so IsBannerVisible still answers false afterwards.
void OmniShimAds::ShowBanner() { WexoGamesLoger::DebugLog("[OmniShim] Show Banner"); }

void OmniShimAds::HideBanner() { WexoGamesLoger::DebugLog("[OmniShim] Hide Banner"); }

// The interstitial and rewarded queries all end here; the placement does not affect the answer.
bool OmniShimAds::IsAdAvaliable(AdTypes type, const std::string&) {
    const bool available = false;
    WexoGamesLoger::DebugLog("[OmniShim] Ad is not available! Type: " + EnumName(type) + " Result: " + (available ? "True" : "False"));
    return available;
}

} // namespace game
