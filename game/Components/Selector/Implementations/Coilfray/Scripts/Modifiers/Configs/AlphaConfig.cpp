/*
 * Lets the base class read its part first, then reads the one flag that AlphaConfig adds.
 */
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AlphaConfig.h"

#include "engine/assets/AssetReader.h"

namespace game {

void AlphaConfig::Deserialize(const engine::AssetReader& reader) {
    BaseCurveConfig::Deserialize(reader);
    reader.Read("_createCanvasGroupIfMissing", _createCanvasGroupIfMissing);
}

} // namespace game
