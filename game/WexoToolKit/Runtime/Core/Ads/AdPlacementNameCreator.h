#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"

#include <string>

namespace game {

// Placement names as the ad implementations receive them: interstitial and rewarded placements carry
// their type's prefix exactly once.
class AdPlacementNameCreator {
public:
    // "ad_interstitial_" or "ad_rewarded_" followed by `placementId`, unless the id already holds that
    // prefix anywhere; other types answer `placementId` unchanged.
    static std::string GetPlacementName(const std::string& placementId, AdTypes type) {
        const char* prefix = type == AdTypes::Interstitial ? _interstitialPrefix : type == AdTypes::Rewarded ? _rewardedPrefix : nullptr;
        if (!prefix || placementId.find(prefix) != std::string::npos) return placementId;
        return prefix + placementId;
    }

private:
    static constexpr const char* _interstitialPrefix = "ad_interstitial_";
    static constexpr const char* _rewardedPrefix = "ad_rewarded_";
};

} // namespace game
