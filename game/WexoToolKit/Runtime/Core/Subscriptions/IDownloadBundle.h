#pragma once

#include "engine/assets/PrefabReference.h"
#include "engine/async/Task.h"

#include <string>

namespace game {

// Fetches one downloadable offer screen and makes it ready to show.
class IDownloadBundle {
public:
    virtual ~IDownloadBundle() = default;
    // The screen `assetName` of bundle `bundleName` in `version` as a prefab to instantiate, or an
    // unset reference when it could not be fetched or built.
    virtual engine::Task<engine::PrefabReference> DownloadBundle(std::string bundleName, std::string gameName, std::string assetName,
                                                                 std::string version) = 0;
};

} // namespace game
