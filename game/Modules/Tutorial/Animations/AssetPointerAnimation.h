#pragma once

#include "engine/assets/Asset.h"

#include <memory>

namespace engine {
class RectTransform;
class Tween;
} // namespace engine

namespace game {

class Pointer;

// One step of a tutorial pointer (move, press, release, wait), kept as a configuration asset. The
// stage appends the steps into one sequence, which runs on unscaled time.
class AssetPointerAnimation : public engine::Asset {
public:
    // The step as a tween for this pointer and target (the target may be null).
    virtual std::shared_ptr<engine::Tween> GetAnimation(Pointer* pointer, engine::RectTransform* target) = 0;
};

} // namespace game
