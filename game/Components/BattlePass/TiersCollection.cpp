/*
 * Maps battle pass points to tiers and finds reward sets by track and tier. A tier is an index
 * from 0 both into requiredPoints and into a track's sets. The thresholds are the shared state:
 * they are loaded with the asset or rebuilt by GenerateRequiredPoints or
 * ParseRequiredPointsFromText, and the progress queries then read them.
 */
#include "game/Components/BattlePass/TiersCollection.h"

#include "game/Components/BattlePass/PassTrackConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

void TiersCollection::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("tracks", tracks);
    reader.Read("maxTiers", maxTiers);
    reader.Read("progressionSettings", progressionSettings);
    reader.Read("requiredPoints", requiredPoints);
    reader.Read("requiredPointsTextInput", requiredPointsTextInput);
}

PassTrackConfig* TiersCollection::GetTrack(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks.size())) {
        engine::Log::Warning("TiersCollection: Track index {0} is out of range!", trackIndex);
        return nullptr;
    }
    return tracks[static_cast<std::size_t>(trackIndex)];
}

TierRewardsConfig* TiersCollection::GetTierRewardsConfig(int trackIndex, int tierIndex) const {
    PassTrackConfig* track = GetTrack(trackIndex);
    // Whichever step fails has already logged its own warning, so nothing is added here.
    return track ? track->GetTierRewardsConfig(tierIndex) : nullptr;
}

// Compares pointers, not contents, so the set must be the very object that a track lists.
int TiersCollection::GetTierIndexOfTierRewardsConfig(const TierRewardsConfig* set) const {
    for (const PassTrackConfig* track : tracks) {
        if (!track) continue;
        const auto& sets = track->TierRewards();
        if (auto it = std::find(sets.begin(), sets.end(), set); it != sets.end()) return static_cast<int>(it - sets.begin());
    }
    return -1;
}

bool TiersCollection::WarnWhenEmpty() const {
    if (!requiredPoints.empty()) return false;
    engine::Log::Warning("TiersCollection '{0}': requiredPoints is empty. Use 'Generate Required Points' button.", name());
    return true;
}

// The scan relies on ascending thresholds. With 100, 250, 450, exactly 100 points give tier 1,
// because 100 is not below 100 but is below 250; 450 points pass all three and give the last tier,
// 2.
int TiersCollection::GetTierIndexForProgress(float points) const {
    if (WarnWhenEmpty()) return 0;
    for (std::size_t tier = 0; tier < requiredPoints.size(); ++tier) {
        if (points < static_cast<float>(requiredPoints[tier])) return static_cast<int>(tier);
    }
    return static_cast<int>(requiredPoints.size()) - 1;
}

int TiersCollection::GetProgressPointsForTier(int tierIndex) const {
    if (WarnWhenEmpty()) return 0;
    // An index out of range gives 0 without a warning, so 0 may also mean that there is no such
    // tier.
    if (tierIndex < 0 || tierIndex >= static_cast<int>(requiredPoints.size())) return 0;
    return requiredPoints[static_cast<std::size_t>(tierIndex)];
}

void TiersCollection::GenerateRequiredPoints() {
    requiredPoints.clear();
    // Levels count from 1 and tiers from 0, so tier 0 gets the value at level 1. A maxTiers of 0
    // or less leaves the list empty.
    for (int level = 1; level <= maxTiers; ++level) {
        requiredPoints.push_back(static_cast<int>(engine::Mathf::RoundToEven(progressionSettings.CalculateValueAtLevel(level))));
    }
    engine::Log::Info("Generated {0} required points values for {1} tiers based on ProgressionSettings", requiredPoints.size(), maxTiers);
}

namespace {

constexpr std::string_view SEPARATORS = ", \n\r\t";

// Splits at single separators and drops the empty pieces between neighbours: "10, 20" is cut at
// the comma, then at the space, giving "10", "" and "20", of which the first and last are kept.
std::vector<std::string> SplitPieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Start may equal the size when the text ends in a separator; substr allows that position and
    // yields an empty piece.
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of(SEPARATORS, start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

bool ParseInt(const std::string& piece, long long& value) {
    const char* end = piece.data() + piece.size();
    auto [at, error] = std::from_chars(piece.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" is refused by the check that
    // the whole piece was consumed.
    return error == std::errc() && at == end;
}

} // namespace

void TiersCollection::ParseRequiredPointsFromText() {
    // Blank text returns before the clear, so the existing thresholds survive.
    if (requiredPointsTextInput.find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
        engine::Log::Warning("TiersCollection '{0}': Text input field is empty!", name());
        return;
    }
    // From here the old thresholds are gone. If no piece is valid, the list stays empty and
    // maxTiers keeps its old value.
    requiredPoints.clear();
    std::string joined;
    for (const std::string& piece : SplitPieces(requiredPointsTextInput)) {
        long long value = 0;
        // The value is parsed as long long so that a number above the int range can be recognised
        // and skipped before the cast below.
        if (!ParseInt(piece, value) || value > std::numeric_limits<int>::max()) {
            engine::Log::Warning("TiersCollection '{0}': Could not parse '{1}' as integer. Skipping this value.", name(), piece);
            continue;
        }
        if (value < 0) {
            engine::Log::Warning("TiersCollection '{0}': Negative value '{1}' ignored. Only non-negative values are allowed.", name(), value);
            continue;
        }
        requiredPoints.push_back(static_cast<int>(value));
        joined += (joined.empty() ? "" : ", ") + std::to_string(value);
    }
    if (requiredPoints.empty()) {
        engine::Log::Error("TiersCollection '{0}': No valid points were parsed from text input!", name());
        return;
    }
    // Keeps the tier count equal to the number of accepted values, which is the condition
    // ValidateRequiredPoints checks.
    maxTiers = static_cast<int>(requiredPoints.size());
    engine::Log::Info("Successfully parsed {0} required points values from text input. Updated maxTiers to {1}.", requiredPoints.size(), maxTiers);
    engine::Log::Info("Parsed values: [{0}]", joined);
}

void TiersCollection::ValidateRequiredPoints() const {
    if (static_cast<int>(requiredPoints.size()) == maxTiers) {
        engine::Log::Info("TiersCollection '{0}': Required points validation passed. {1} tiers configured.", name(), maxTiers);
        return;
    }
    engine::Log::Warning("TiersCollection '{0}': requiredPoints count ({1}) doesn't match maxTiers ({2}). Use 'Generate Required Points' to fix.",
                         name(), requiredPoints.size(), maxTiers);
}

} // namespace game
