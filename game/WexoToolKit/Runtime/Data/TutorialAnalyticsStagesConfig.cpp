/*
 * Translates a tutorial stage name into the value meant for one analytics SDK, using a
 * configuration that is loaded on first use and then shared. Instance answers null when the asset
 * is missing, so callers must test the pointer. A lookup that finds nothing falls back to the
 * stage name.
 */
#include "game/WexoToolKit/Runtime/Data/TutorialAnalyticsStagesConfig.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace game {

namespace {

TutorialAnalyticsStagesConfig*& Held() {
    static TutorialAnalyticsStagesConfig* held = nullptr;
    return held;
}

} // namespace

void TutorialAnalyticsStageData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Value", Value);
    reader.Read("SDKValue", SDKValue);
}

void TutorialAnalyticsStage::Deserialize(const engine::AssetReader& reader) {
    reader.Read("StageName", StageName);
    reader.Read("StageData", StageData);
}

TutorialAnalyticsStagesConfig* TutorialAnalyticsStagesConfig::Instance() {
    TutorialAnalyticsStagesConfig*& held = Held();
    if (!held) {
        held = engine::Resources::Load<TutorialAnalyticsStagesConfig>(RESOURCE_PATH);
        // The pointer stays null after a failed load, so the next call tries again and logs again.
        if (!held) engine::Log::Error("[TutorialAnalyticsStagesConfig] No stages at {}", RESOURCE_PATH);
    }
    return held;
}

void TutorialAnalyticsStagesConfig::SetInstance(TutorialAnalyticsStagesConfig* config) {
    if (config) return;
    Held() = nullptr;
}

std::string TutorialAnalyticsStagesConfig::GetValueByNameOfEvent(const std::string& stageName, SDK sdk) const {
    for (const TutorialAnalyticsStage& stage : _stages) {
        if (stage.StageName != stageName) continue;
        for (const TutorialAnalyticsStageData& data : stage.StageData) {
            if (data.SDKValue == sdk) return data.Value;
        }
        // Only the first stage with this name is searched; a later one of the same name is not
        // reached, even if the first lacks the SDK.
        break;
    }
    WexoGamesLoger::DebugLog(fmt::format("No value found for stage {0} and SDK {1}", stageName, EnumName(sdk)));
    // The caller cannot tell this fallback from a configured value equal to the stage name.
    return stageName;
}

void TutorialAnalyticsStagesConfig::Deserialize(const engine::AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("_stages", _stages);
}

} // namespace game
