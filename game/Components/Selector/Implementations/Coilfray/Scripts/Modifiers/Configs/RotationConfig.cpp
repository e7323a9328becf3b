/*
 * Lets the base class read its part, then reads the rotation axis and the full angle, refusing an
 * axis that RotationProcessor could not turn.
 */
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/RotationConfig.h"

#include "engine/assets/AssetReader.h"

namespace game {

void RotationConfig::Deserialize(const engine::AssetReader& reader) {
    BaseCurveConfig::Deserialize(reader);
    if (reader.Read("_rotationAxisIndex", _rotationAxisIndex) && (_rotationAxisIndex < 0 || _rotationAxisIndex > 2)) {
        reader.Fail("_rotationAxisIndex", "must be 0 (x), 1 (y) or 2 (z)");
    }
    reader.Read("maxRotation", maxRotation);
}

} // namespace game
