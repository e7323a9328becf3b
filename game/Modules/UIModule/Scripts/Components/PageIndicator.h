#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class GameObject;
class Tween;
} // namespace engine

namespace game {

// One page dot: its `selected` mark grows in when the page is selected and shrinks away when it
// is not (0.2 s, OutBack); the tweens are linked to the dot's object.
class PageIndicator : public engine::Component {
public:
    static constexpr float DURATION = 0.2f;

    engine::GameObject* selected = nullptr;

    // Scales the mark to 1.
    void Select();
    // Scales the mark to 0.
    void Deselect();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ScaleTo(float scale);
};

} // namespace game
