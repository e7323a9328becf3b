#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A configuration asset naming the interface's sprites: image files in `folder` (relative to the
// assets root) with their nine-slice borders and pixel density:
//   {"$type": "SpriteLibrary", "folder": "UI/Sprites",
//    "sprites": [{"name": "Panel", "file": "Panel.png", "border": {"left": 24, "bottom": 24, "right": 24, "top": 24}}]}
// A sprite's image is read the first time it is asked for and kept.
class SpriteLibrary : public Asset {
public:
    struct Entry {
        std::string name;
        std::string file;
        SpriteBorder border;
        float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
        void Deserialize(const AssetReader& reader);
    };

    std::string folder;
    std::vector<Entry> sprites;

    void Deserialize(const AssetReader& reader) override;
    // The named sprite; null (logged) when the library has no such name or its file cannot be read.
    std::shared_ptr<Sprite> Get(std::string_view name);

private:
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> _loaded;
};

// Registers the interface's configuration asset types (SpriteLibrary, TweenAnimationPreset).
void RegisterUiAssetTypes();

} // namespace engine
