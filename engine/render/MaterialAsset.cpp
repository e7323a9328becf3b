/*
 * Fills the Material made in the constructor from the asset's fields, changing it in place so that
 * holders of the pointer see the loaded values. A field that Read reports as absent leaves the
 * material's value alone.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

MaterialAsset::MaterialAsset() : _material(std::make_shared<Material>()) {}

void MaterialAsset::Deserialize(const AssetReader& reader) {
    Asset::Deserialize(reader);
    std::string shader;
    if (reader.Read("shader", shader)) _material->SetShaderName(shader);
    Color color = Color::white();
    if (reader.Read("color", color)) _material->SetColor("_BaseColor", color);
    std::string texture;
    // An empty path joined to the root would name the root folder.
    if (reader.Read("mainTexture", texture) && !texture.empty()) {
        _material->SetMainTexture(Texture2D::Load((AssetRegistry::Root() / texture).string()));
    }
    Vector2 scale{1.0f, 1.0f};
    if (reader.Read("mainTextureScale", scale)) _material->SetMainTextureScale(scale);
}

} // namespace engine
