/*
 * The base reads no fields, so derived types can call it first at no cost.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/AssetReader.h"

namespace engine {

void Asset::Deserialize(const AssetReader&) {}

} // namespace engine
