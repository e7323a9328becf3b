/*
 * Searches the library for a sprite name, first whole and then by its last path part, and checks
 * the entries' names itself before asking the library for the sprite.
 */
#include "game/Components/UI/UiSprites.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>

namespace game {

std::shared_ptr<engine::Sprite> UiSprites::Find(std::string_view name) {
    // An empty name counts as no sprite wanted and is not logged.
    if (name.empty()) return nullptr;
    engine::SpriteLibrary* library = engine::Resources::Load<engine::SpriteLibrary>(LIBRARY_PATH);
    if (!library) {
        engine::Log::Error("[UiSprites] no sprite library at {}", LIBRARY_PATH);
        return nullptr;
    }
    auto holds = [&](std::string_view wanted) {
        return std::any_of(library->sprites.begin(), library->sprites.end(), [&](const auto& entry) { return entry.name == wanted; });
    };
    if (holds(name)) return library->Get(name);
    const std::size_t slash = name.find_last_of('/');
    // For "Icons/Gem" the slash is at index 5, so the part from index 6, "Gem", is tried. Without
    // a slash this is the whole name again, and the second test fails like the first.
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (holds(last)) return library->Get(last);
    engine::Log::Error("[UiSprites] the sprite library has no sprite {}", name);
    return nullptr;
}

} // namespace game
