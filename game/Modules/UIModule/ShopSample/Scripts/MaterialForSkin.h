#pragma once

#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/assets/AssetReference.h"

#include <functional>

namespace engine {
class MaterialAsset;
}

namespace game {

// A skin that is a material, loaded from the catalogue when first asked for:
//   {"$type": "MaterialForSkin", "_hash": "mat_gold", "_materialReference": {"$ref": "Templates/Materials/Gold"}}
class MaterialForSkin : public Skin {
public:
    void Deserialize(const engine::AssetReader& reader) override;

    // Passes on the loaded material, loading it first when needed (null when it failed, logged).
    void GetSkinMaterialAsync(std::function<void(engine::MaterialAsset*)> callback);
    // Releases a loaded material and forgets it.
    void Release();

    engine::MaterialAsset* loadedMaterial() const { return _materialTemplate; }

private:
    engine::AssetReference _materialReference;

    engine::MaterialAsset* _materialTemplate = nullptr;
};

} // namespace game
