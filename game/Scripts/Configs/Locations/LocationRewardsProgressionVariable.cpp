/*
 * Keeps one progression number per location, with -1 for a location that has none yet, and
 * converts the record to and from JSON. Both accessors first grow the list to cover the requested
 * index, so they can index it directly.
 */
#include "game/Scripts/Configs/Locations/LocationRewardsProgressionVariable.h"
#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& json, const LocationRewardsProgression& value) { json = nlohmann::json{{"progression", value.progression}}; }

void from_json(const nlohmann::json& json, LocationRewardsProgression& value) {
    // Resetting first means JSON without the key gives an empty list, not the previous one.
    value = LocationRewardsProgression{};
    if (json.contains("progression")) json.at("progression").get_to(value.progression);
}

std::shared_ptr<LocationRewardsProgression> LocationRewardsProgressionVariable::CreateDefaultValue() const {
    return std::make_shared<LocationRewardsProgression>();
}

void LocationRewardsProgressionVariable::CheckProgression(int locationIndex) {
    // An unsaved variable is never loaded, so it may still hold no record.
    if (!MutableValue()) MutableValue() = CreateDefaultValue();
    // The list grows in place, without SetValue. With one entry and index 3, three entries of -1
    // are added.
    std::vector<int>& list = MutableValue()->progression;
    while (static_cast<int>(list.size()) <= locationIndex) list.push_back(-1);
}

int LocationRewardsProgressionVariable::GetProgressionIndex(int locationIndex) {
    if (locationIndex < 0) return -1;
    CheckProgression(locationIndex);
    return Value()->progression[static_cast<std::size_t>(locationIndex)];
}

void LocationRewardsProgressionVariable::SetProgressionIndex(int locationIndex, int value) {
    if (locationIndex < 0) return;
    CheckProgression(locationIndex);
    // The change is made on a copy, so anyone still holding the previous record sees it unchanged.
    auto next = std::make_shared<LocationRewardsProgression>(*Value());
    next->progression[static_cast<std::size_t>(locationIndex)] = value;
    SetValue(std::move(next));
}

} // namespace game
