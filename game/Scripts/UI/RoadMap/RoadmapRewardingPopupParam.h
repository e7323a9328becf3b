#pragma once

#include "game/Modules/UIModule/Scripts/Popups/IPopupParam.h"

#include <memory>
#include <vector>

namespace game {

class LocationRewardConfig;

// Road-map entries in road order (not owned; they live in their location assets).
using LocationRewardList = std::vector<const LocationRewardConfig*>;

// What the rewarding popup pays: the road map's own list of reached, unclaimed entries, shared and
// not copied, which the popup empties when it is hidden.
struct RoadmapRewardingPopupParam : IPopupParam {
    std::shared_ptr<LocationRewardList> rewards;
};

} // namespace game
