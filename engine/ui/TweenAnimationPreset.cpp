/*
 * Loads a list of named animation settings from an asset and looks them up by id.
 */
#include "engine/ui/TweenAnimationPreset.h"

#include "engine/assets/AssetReader.h"

namespace engine {

void TweenAnimationPreset::Deserialize(const AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("animations", animations);
}

const TweenAnimationSettings* TweenAnimationPreset::Find(std::string_view id) const {
    // With duplicate ids the first wins. The pointer refers into the vector, so changing
    // animations can invalidate it.
    for (const TweenAnimationSettings& settings : animations) {
        if (settings.id == id) return &settings;
    }
    return nullptr;
}

} // namespace engine
