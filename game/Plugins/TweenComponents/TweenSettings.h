#pragma once

#include "game/Plugins/TweenComponents/AnimationType.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTargets.h"

#include <memory>
#include <string>

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace game {

// An event a designer binds handlers to; null when the record has none.
using EditorEvent = std::shared_ptr<engine::Signal<>>;

// One designer-configured tween: what to animate, its target and end value, and its timing.
struct TweenSettings {
    bool isSequenceElement = false;
    // In a sequence: runs together with the element before it instead of after it.
    bool isParallel = false;
    float duration = 0.0f;
    float delay = 0.0f;
    // -1: endless.
    int loopsCount = 0;
    engine::LoopType loopType = engine::LoopType::Restart;
    // Unset: `curve` is the ease.
    engine::Ease ease = engine::Ease::Unset;
    bool isRelative = false;
    engine::AnimationCurve curve;
    AnimationType animation = AnimationType::Move;
    engine::RotateMode rotateMode = engine::RotateMode::Fast;
    // End value of moves, scale, rotations (Euler angles) and jumps.
    engine::Vector3 vector3Value;
    // End value of interface size, position and pivot.
    engine::Vector2 vector2Value;
    engine::Transform* transformValue = nullptr;
    engine::ITweenRect* rectTransformValue = nullptr;
    engine::ITweenBlendShapes* skinnedMeshValue = nullptr;
    // Not used by any animation.
    engine::Object* rendererValue = nullptr;
    engine::ITweenValue* sliderValue = nullptr;
    engine::ITweenColor* graphicValue = nullptr;
    engine::ITweenAlpha* canvasGroupValue = nullptr;
    // Jump power, end alpha, end slider value, end blend-shape weight.
    float floatValue = 0.0f;
    // Not used by any animation.
    std::string stringValue;
    // Number of jumps, blend-shape index.
    int intValue = 0;
    // End colour of UIColor.
    engine::Color colorValue = engine::Color::clear();
    // Raised when this tween starts / completes.
    EditorEvent onStartEvent;
    EditorEvent onCompleteEvent;

    // A record with every field copied (the curve key by key) except the two events, which the
    // copy does not have.
    TweenSettings GetCopy() const;
};

} // namespace game
