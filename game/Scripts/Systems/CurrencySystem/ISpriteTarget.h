#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

// An image on screen that the currency bindings give a sprite, by image name. The interface's
// image widget implements it (or an adapter over it does); SpriteLifetime names the scene object
// whose destruction ends the image.
class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual engine::Object* SpriteLifetime() const = 0;
    virtual void SetSprite(const std::string& sprite) = 0;
};

} // namespace game
