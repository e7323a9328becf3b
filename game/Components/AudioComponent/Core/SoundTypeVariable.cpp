/*
 * Changes a sound type's switch by two routes, a fresh record or an edit of the held one.
 */
#include "game/Components/AudioComponent/Core/SoundTypeVariable.h"

#include "engine/assets/AssetReader.h"

namespace game {

void SoundTypeVariable::SetActive(bool active) {
    auto data = std::make_shared<SoundTypeData>();
    data->isActive = active;
    SetValue(std::move(data));
}

void SoundTypeVariable::SetActiveInPlace(bool active) {
    // An empty variable first gets the default record, so the write below has an object to land
    // on.
    if (!Value()) MutableValue() = CreateDefaultValue();
    MutableValue()->isActive = active;
}

void SoundTypeVariable::Deserialize(const engine::AssetReader& reader) {
    JsonAssetVariable<SoundTypeData>::Deserialize(reader);
    reader.Read("soundType", soundType);
}

} // namespace game
