#pragma once

#include "game/Scripts/Systems/CurrencySystem/ISpriteTarget.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

// Lets the currency bindings give an interface image a sprite by name (looked up in the
// interface's sprite library): the image on its own object unless `image` names another.
class UiSpriteTarget : public engine::Component, public ISpriteTarget {
public:
    engine::Ref<engine::Image> image;

    engine::Object* SpriteLifetime() const override { return const_cast<UiSpriteTarget*>(this); }
    // Shows the named sprite; an unknown name leaves the image as it is (logged).
    void SetSprite(const std::string& sprite) override;

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

} // namespace game
