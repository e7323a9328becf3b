#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/EnumNames.h"

#include <string>
#include <vector>

namespace game {

// The analytics services a tutorial stage may have its own name for.
ENGINE_ENUM(SDK, D2D = 0, Firebase = 1, GameAnalytics = 2, OmniShim = 3)

struct TutorialAnalyticsStageData {
    std::string Value;
    SDK SDKValue = SDK::D2D;
    void Deserialize(const engine::AssetReader& reader);
};

struct TutorialAnalyticsStage {
    std::string StageName;
    std::vector<TutorialAnalyticsStageData> StageData;
    void Deserialize(const engine::AssetReader& reader);
};

// The names that analytics services give to tutorial stages ("ToolkitDataFiles/TutorialAnalyticsStagesConfig").
class TutorialAnalyticsStagesConfig : public engine::Asset {
public:
    static constexpr const char* RESOURCE_PATH = "ToolkitDataFiles/TutorialAnalyticsStagesConfig";

    // Loaded on first read; null (logged) when the resource is missing.
    static TutorialAnalyticsStagesConfig* Instance();
    // Null forgets the loaded asset (the next read loads it again); anything else changes nothing.
    static void SetInstance(TutorialAnalyticsStagesConfig* config);

    // The value of the first stage named `stageName` for `sdk`; the stage name itself (logged) when
    // there is none.
    std::string GetValueByNameOfEvent(const std::string& stageName, SDK sdk) const;
    const std::vector<TutorialAnalyticsStage>& Stages() const { return _stages; }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    std::vector<TutorialAnalyticsStage> _stages;
};

} // namespace game
