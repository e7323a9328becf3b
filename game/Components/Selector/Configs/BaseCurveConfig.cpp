/*
 * Loads the settings of a curve-driven effect, reading the base config's fields first and then the
 * two added here.
 */
#include "game/Components/Selector/Configs/BaseCurveConfig.h"

#include "engine/assets/AssetReader.h"

namespace game {

void BaseCurveConfig::Deserialize(const engine::AssetReader& reader) {
    ScrollItemProcessorConfig::Deserialize(reader);
    reader.Read("curve", curve);
    reader.Read("useAbsoluteScrollValue", useAbsoluteScrollValue);
}

} // namespace game
