/*
 * Computes the interstitial cool-down afresh from remote values, with the consent state choosing
 * the formula for the plain variant.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/InterstitialAdCooldown.h"

#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

int InterstitialAdCooldown::Value() const {
    const MonetisationManager* consent = WexoToolKit::Instance().MonetizationManager();
    const int defaultValue = RemoteConfigValues::inters_cd();
    if (!consent || !consent->IsConsentApplyed()) return defaultValue;
    // With a base of 30, a multiplier of 2 and a modifier of 10, this run gives 60 and later runs
    // give 40.
    if (consent->IsAppliedInThisSession()) return defaultValue * RemoteConfigValues::bright_ad_multiplier();
    return defaultValue + RemoteConfigValues::bright_ad_modifier();
}

int InterstitialAdCooldownUnderSubscription::Value() const { return RemoteConfigValues::inters_cd() + RemoteConfigValues::inters_cd_delta(); }

} // namespace game
