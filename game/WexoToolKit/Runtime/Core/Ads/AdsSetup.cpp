/*
 * Ties the sandbox settings type to the name the asset registry knows it by.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsSetup.h"

#include "sdk/AdMediationSandbox.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void RegisterAds() { engine::AssetRegistry::RegisterType<sdk::AdMediationSandboxSettings>("AdMediationSandboxSettings"); }

} // namespace game
