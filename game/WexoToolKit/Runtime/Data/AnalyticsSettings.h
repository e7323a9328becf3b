#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/TrackersEnum.h"

#include "engine/assets/Asset.h"
#include "engine/core/EnumNames.h"

#include <vector>

namespace game {

ENGINE_ENUM(AnalyticsPlatform, Amazon = 0, GooglePlay = 1, IOS = 2)

// The trackers of one store platform.
struct AnalyticsPlatformData {
    AnalyticsPlatform Platform = AnalyticsPlatform::GooglePlay;
    TrackersEnumHolder trackersEnumHolder;

    void Deserialize(const engine::AssetReader& reader);
};

struct PlatformsData {
    std::vector<AnalyticsPlatformData> Datas;

    void Deserialize(const engine::AssetReader& reader);
};

// The analytics trackers per store platform (resource "ToolkitDataFiles/AnalyticsSettings").
class AnalyticsSettings : public engine::Asset {
public:
    static constexpr const char* RESOURCE_PATH = "ToolkitDataFiles/AnalyticsSettings";

    // The loaded settings, loading them on first use; a missing asset logs and answers empty settings.
    static AnalyticsSettings& Instance();
    // Null forgets the held settings; anything else is refused.
    static void SetInstance(AnalyticsSettings* settings);

    // Always GooglePlay in this edition.
    AnalyticsPlatform CurrentPlatform() const { return AnalyticsPlatform::GooglePlay; }
    // The tracker names of the first GooglePlay entry; null (logged) when there is none.
    const TrackersEnumHolder* GetTrackersFromCurrentPlatform() const;

    PlatformsData& platformsData() { return _platformsData; }
    void Deserialize(const engine::AssetReader& reader) override;

private:
    PlatformsData _platformsData;
};

} // namespace game
