#pragma once

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace engine {
class AssetReader;
class Tween;
} // namespace engine

namespace game {

class AssetPointerAnimation;
class Pointer;

// One pointer step of a stage: an animation on an interface element. The element is given
// directly (Target) or by the id of its TutorialTarget ("Target" in the data), looked up when the
// step is needed, so a screen built later still takes the pointer.
struct PointerStageAction {
    std::string TargetId;
    engine::Ref<engine::RectTransform> Target;
    AssetPointerAnimation* AssetAnimation = nullptr;

    void Init(Pointer* pointer) { _pointer = pointer; }
    // Target, or the element that carries TargetId now (null when neither is there).
    engine::RectTransform* ResolveTarget();
    // The animation's tween on the target; null without an animation.
    std::shared_ptr<engine::Tween> GetAnimation();
    void Deserialize(const engine::AssetReader& reader);

private:
    Pointer* _pointer = nullptr;
};

} // namespace game
