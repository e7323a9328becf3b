#pragma once

#include "game/Components/SimpleUpgrades/ProgressionSettings.h"

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace game {

class PassTrackConfig;
class TierRewardsConfig;

// The battle pass's tiers: the tracks in display order and the points that complete each tier.
// Fields: "tracks" (list of {"$ref"}), "maxTiers", "progressionSettings", "requiredPoints" (one
// ascending threshold per tier), "requiredPointsTextInput".
class TiersCollection : public engine::Asset {
public:
    std::vector<PassTrackConfig*> tracks;
    int maxTiers = 20;
    ProgressionSettings progressionSettings;
    std::vector<int> requiredPoints;
    std::string requiredPointsTextInput;

    void Deserialize(const engine::AssetReader& reader) override;

    const std::vector<int>& RequiredPoints() const { return requiredPoints; }
    // Null with a warning when out of range.
    PassTrackConfig* GetTrack(int trackIndex) const;
    // Null when the track or its tier is missing (each warns).
    TierRewardsConfig* GetTierRewardsConfig(int trackIndex, int tierIndex) const;
    // The set's tier in the first track holding it; -1 when none does.
    int GetTierIndexOfTierRewardsConfig(const TierRewardsConfig* set) const;
    // The first tier whose threshold is above the points; the last tier when all are reached.
    int GetTierIndexForProgress(float points) const;
    int GetProgressPointsForTier(int tierIndex) const;

    // Configuration tools: thresholds from the progression settings, from the text input, and a
    // check of their count.
    void GenerateRequiredPoints();
    void ParseRequiredPointsFromText();
    void ValidateRequiredPoints() const;

private:
    bool WarnWhenEmpty() const;
};

} // namespace game
