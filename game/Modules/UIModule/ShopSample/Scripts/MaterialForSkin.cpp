/*
 * Loads a skin's material on first request and keeps it until Release. With a material held,
 * GetSkinMaterialAsync answers within the call; otherwise the callback runs when the load service
 * delivers.
 */
#include "game/Modules/UIModule/ShopSample/Scripts/MaterialForSkin.h"

#include "game/Modules/Utils/AssetLoadService.h"

#include "engine/render/MaterialAsset.h"

namespace game {

void MaterialForSkin::Deserialize(const engine::AssetReader& reader) {
    Skin::Deserialize(reader);
    reader.Read("_materialReference", _materialReference);
    _materialTemplate = nullptr;
}

void MaterialForSkin::GetSkinMaterialAsync(std::function<void(engine::MaterialAsset*)> callback) {
    if (_materialTemplate) {
        if (callback) callback(_materialTemplate);
        return;
    }
    AssetLoadService::LoadAssetAsyncByReference<engine::MaterialAsset>(_materialReference, [this, callback = std::move(callback)](engine::MaterialAsset* material) {
        // A failed load stores null, so the next request tries again.
        _materialTemplate = material;
        if (callback) callback(material);
    });
}

void MaterialForSkin::Release() {
    // With no material held there is nothing to give back, so a second Release does nothing.
    if (!_materialTemplate) return;
    AssetLoadService::Release(_materialTemplate);
    _materialTemplate = nullptr;
}

} // namespace game
