/*
 * Pairs a body zone with a text colour and reads both from asset data under fixed keys; a fresh
 * entry is white for the Unknown zone.
 */
#pragma once

#include "game/Components/Combat/Health/Core/Data/BodyPartType.h"

#include "engine/assets/AssetReader.h"
#include "engine/math/Color.h"

namespace game::Combat {

// The hit-text colour of one body zone.
struct HitColor {
    BodyPartType bodyPartType = BodyPartType::Unknown;
    engine::Color color = engine::Color::white();

    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("bodyPartType", bodyPartType);
        reader.Read("color", color);
    }
};

} // namespace game::Combat
