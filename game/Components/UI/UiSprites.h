#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace game {

// The interface's sprites by name, from the sprite library "UI/SpriteLibrary".
class UiSprites {
public:
    static constexpr const char* LIBRARY_PATH = "UI/SpriteLibrary";

    // The sprite of that name; a path-like name ("Sprites/Currency/Coin") that the library does not
    // hold is looked up by its last part ("Coin"). Null (logged) when neither is there.
    static std::shared_ptr<engine::Sprite> Find(std::string_view name);
};

} // namespace game
