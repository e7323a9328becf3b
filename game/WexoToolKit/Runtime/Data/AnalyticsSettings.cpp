/*
 * Loads the tracker settings once, keeps a pointer to them and finds the entry for the current
 * platform. Deserialize fills the nested data from the asset.
 */
#include "game/WexoToolKit/Runtime/Data/AnalyticsSettings.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

#include <memory>

namespace game {

namespace {

// Does not own what it points at: either the loaded asset or the static fallback in Instance().
AnalyticsSettings*& Held() {
    static AnalyticsSettings* held = nullptr;
    return held;
}

} // namespace

void AnalyticsPlatformData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Platform", Platform);
    reader.Read("trackersEnumHolder", trackersEnumHolder);
}

void PlatformsData::Deserialize(const engine::AssetReader& reader) { reader.Read("Datas", Datas); }

AnalyticsSettings& AnalyticsSettings::Instance() {
    AnalyticsSettings*& held = Held();
    if (!held) {
        held = engine::Resources::Load<AnalyticsSettings>(RESOURCE_PATH);
        if (!held) {
            static std::unique_ptr<AnalyticsSettings> fallback = std::make_unique<AnalyticsSettings>();
            engine::Log::Error("[AnalyticsSettings] No settings at {}; no tracker is selected", RESOURCE_PATH);
            // Holding the fallback means the error is logged once and no load is tried again until
            // SetInstance(nullptr) clears the pointer.
            held = fallback.get();
        }
    }
    return *held;
}

void AnalyticsSettings::SetInstance(AnalyticsSettings* settings) {
    if (settings) return;
    Held() = nullptr;
}

const TrackersEnumHolder* AnalyticsSettings::GetTrackersFromCurrentPlatform() const {
    for (const AnalyticsPlatformData& data : _platformsData.Datas) {
        // The first match wins. The answer points into Datas, so it is valid only while that
        // vector is unchanged.
        if (data.Platform == CurrentPlatform()) return &data.trackersEnumHolder;
    }
    engine::Log::Error("[AnalyticsSettings] No trackers for {}", EnumName(CurrentPlatform()));
    return nullptr;
}

void AnalyticsSettings::Deserialize(const engine::AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("_platformsData", _platformsData);
}

} // namespace game
