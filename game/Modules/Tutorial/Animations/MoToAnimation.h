#pragma once

#include "game/Modules/Tutorial/Animations/AssetPointerAnimation.h"

namespace game {

// Shows the pointer and moves it onto the centre of the target over Duration seconds. The end is
// worked out in the pointer's own parent space from the target's world centre, so the target may
// sit anywhere in any canvas. Without a target the pointer hides and the step only waits.
//   {"$type": "MoToAnimation", "Duration": 2}
class MoToAnimation : public AssetPointerAnimation {
public:
    float Duration = 2.0f;

    std::shared_ptr<engine::Tween> GetAnimation(Pointer* pointer, engine::RectTransform* target) override;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
