#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <string>

namespace engine {

class AssetReader;

// What an animation component animates on its object.
ENGINE_ENUM(TweenAnimationKind,
            Move = 0, LocalMove = 1, Scale = 2, Rotate = 3, LocalRotate = 4, AnchorPos = 5, SizeDelta = 6, Fade = 7,
            Color = 8, PunchScale = 9, PunchPosition = 10, PunchRotation = 11)

// One designer-configured tween, as read from JSON:
//   {"id": "click", "kind": "PunchScale", "endValue": {"x": 0.1, "y": 0.1, "z": 0}, "duration": 0.2,
//    "ease": "OutQuad", "loops": 1, "loopType": "Yoyo", "delay": 0, "autoPlay": false}
// endValue serves positions, scales, angles, sizes and punches; endAlpha the fades; endColor the colours.
struct TweenAnimationSettings {
    std::string id;
    TweenAnimationKind kind = TweenAnimationKind::Scale;
    Vector3 endValue;
    float endAlpha = 1.0f;
    engine::Color endColor = engine::Color::white();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // The end value is added to the start value.
    bool relative = false;
    // Starts at the end value and goes back to where the object was.
    bool from = false;
    // Off: the component builds no tween, so Play and the other calls do nothing.
    bool isActive = true;
    // Plays by itself when the component starts.
    bool autoPlay = true;
    // Killed when it completes (it cannot be restarted then).
    bool autoKill = false;
    bool ignoreTimeScale = false;
    int vibrato = 10;
    float elasticity = 1.0f;

    void Deserialize(const AssetReader& reader);
};

} // namespace engine
