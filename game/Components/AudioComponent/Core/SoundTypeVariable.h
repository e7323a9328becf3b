#pragma once

#include "game/Components/AssetExtensions/JsonAssetVariable.h"
#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include <nlohmann/json.hpp>

namespace game {

// The stored on/off switch of one sound type.
struct SoundTypeData {
    bool isActive = true;
};

inline void to_json(nlohmann::json& json, const SoundTypeData& data) { json = nlohmann::json{{"isActive", data.isActive}}; }
inline void from_json(const nlohmann::json& json, SoundTypeData& data) { data.isActive = json.value("isActive", true); }

// The player's switch of one sound type, stored as {"isActive": bool} under the asset's key
// (on when nothing is stored). Fields: "soundType" besides the variable's "key" and "saved".
class SoundTypeVariable : public JsonAssetVariable<SoundTypeData> {
public:
    SoundType soundType = SoundType::SFX;

    std::shared_ptr<SoundTypeData> CreateDefaultValue() const override { return std::make_shared<SoundTypeData>(); }
    // Switches the type on or off: a new record is assigned (announced, and stored when saved).
    void SetActive(bool active);
    // The current switch (on while no value was ever loaded or set).
    bool IsActive() const { return !Value() || Value()->isActive; }
    // Sets the switch on the current record in place: nothing is announced or stored.
    void SetActiveInPlace(bool active);

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
