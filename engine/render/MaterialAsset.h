#pragma once

#include "engine/assets/Asset.h"

#include <memory>

namespace engine {

class Material;

// A material as a configuration asset: one shared Material built when the asset loads.
//   {"$type": "MaterialAsset", "shader": "Default", "color": {"r": 0.4, "g": 0.7, "b": 0.3, "a": 1},
//    "mainTexture": "Textures/Grass.png", "mainTextureScale": {"x": 1, "y": 1}}
// "color" becomes "_BaseColor"; "mainTexture" is a path under the assets root (an unreadable
// image is logged and leaves the material untextured).
class MaterialAsset : public Asset {
public:
    MaterialAsset();

    // The shared material (never null); users that change it per object take a copy.
    const std::shared_ptr<Material>& material() const { return _material; }

    void Deserialize(const AssetReader& reader) override;

private:
    std::shared_ptr<Material> _material;
};

} // namespace engine
