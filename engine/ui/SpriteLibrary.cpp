/*
 * Reads a list of named image files and turns an entry into a sprite on its first request, then
 * answers later requests from a cache. Both the cache and the list are searched in order, so the
 * first entry with a name wins.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/TweenAnimationPreset.h"

namespace engine {

void SpriteLibrary::Entry::Deserialize(const AssetReader& reader) {
    reader.Read("name", name);
    reader.Read("file", file);
    reader.Read("pixelsPerUnit", pixelsPerUnit);
    reader.Read("border", border);
}

void SpriteLibrary::Deserialize(const AssetReader& reader) {
    Asset::Deserialize(reader);
    reader.Read("folder", folder);
    reader.Read("sprites", sprites);
}

std::shared_ptr<Sprite> SpriteLibrary::Get(std::string_view name) {
    for (const auto& [loadedName, sprite] : _loaded) {
        if (loadedName == name) return sprite;
    }
    for (const Entry& entry : sprites) {
        if (entry.name != name) continue;
        const std::filesystem::path file = AssetRegistry::Root() / folder / entry.file;
        auto sprite = Sprite::Load(file.string(), entry.border, entry.pixelsPerUnit);
        // Only a successful load is kept, so a file that could not be read is tried again on the
        // next request.
        if (sprite) _loaded.emplace_back(entry.name, sprite);
        return sprite;
    }
    Log::Error("[SpriteLibrary] no sprite named '{}'", name);
    return nullptr;
}

// Must run before assets of these types are loaded by their type name.
void RegisterUiAssetTypes() {
    AssetRegistry::RegisterType<SpriteLibrary>("SpriteLibrary");
    AssetRegistry::RegisterType<TweenAnimationPreset>("TweenAnimationPreset");
}

} // namespace engine
