#pragma once

namespace game {

// Registers the asset types of the ads and of the ad-mediation sandbox.
void RegisterAds();

} // namespace game
