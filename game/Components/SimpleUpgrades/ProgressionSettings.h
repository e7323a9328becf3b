#pragma once

#include "engine/assets/AssetReader.h"
#include "engine/core/EnumNames.h"

namespace game {

ENGINE_ENUM(ProgressionType, Arithmetic = 0, Geometric = 1)

// How a number grows with the level. Fields: "baseValue", "progressionType", "factor".
class ProgressionSettings {
public:
    float baseValue = 10.0f;
    game::ProgressionType progressionType = game::ProgressionType::Arithmetic;
    float factor = 1.0f;

    // 0 at level 0 or below; Arithmetic: base + factor × (level - 1); Geometric: base ×
    // factor^(level - 1); another type: the base.
    float CalculateValueAtLevel(int level) const;

    float BaseValue() const { return baseValue; }
    game::ProgressionType ProgressionType() const { return progressionType; }
    float Factor() const { return factor; }

    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("baseValue", baseValue);
        reader.Read("progressionType", progressionType);
        reader.Read("factor", factor);
    }
};

} // namespace game
