/*
 * Lets the base class read its part, then reads the position, offset and axis switches that
 * AnchoredPositionProcessor combines with the curve value.
 */
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AnchoredPositionConfig.h"

#include "engine/assets/AssetReader.h"

namespace game {

void AnchoredPositionConfig::Deserialize(const engine::AssetReader& reader) {
    BaseCurveConfig::Deserialize(reader);
    reader.Read("_basePosition", _basePosition);
    reader.Read("_maxOffset", _maxOffset);
    reader.Read("_useXAxis", _useXAxis);
    reader.Read("_useYAxis", _useYAxis);
}

} // namespace game
