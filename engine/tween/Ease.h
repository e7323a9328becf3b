#pragma once

#include "engine/core/EnumNames.h"

namespace engine {

// The standard eases. Unset (0) means "no standard ease": a tween with a curve follows the curve,
// one without falls back to the default ease (OutQuad).
ENGINE_ENUM(Ease,
            Unset = 0, Linear = 1, InSine = 2, OutSine = 3, InOutSine = 4, InQuad = 5, OutQuad = 6, InOutQuad = 7,
            InCubic = 8, OutCubic = 9, InOutCubic = 10, InQuart = 11, OutQuart = 12, InOutQuart = 13, InQuint = 14,
            OutQuint = 15, InOutQuint = 16, InExpo = 17, OutExpo = 18, InOutExpo = 19, InCirc = 20, OutCirc = 21,
            InOutCirc = 22, InElastic = 23, OutElastic = 24, InOutElastic = 25, InBack = 26, OutBack = 27,
            InOutBack = 28, InBounce = 29, OutBounce = 30, InOutBounce = 31, Flash = 32, InFlash = 33, OutFlash = 34,
            InOutFlash = 35)

// How a tween with several loops plays each loop after the first.
ENGINE_ENUM(LoopType, Restart = 0, Yoyo = 1, Incremental = 2)

// How a rotation tween travels to its end angles.
//   Fast: each axis the short way (never more than 180 degrees); FastBeyond360: straight from the start
//   angles to the end angles, full turns included; WorldAxisAdd / LocalAxisAdd: the end value is an
//   amount of rotation added about the world / local axes.
ENGINE_ENUM(RotateMode, Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3)

class EaseFunctions {
public:
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    // The eased fraction for `time` in 0..`duration`. `overshoot` is the Back eases' overshoot, the
    // Elastic eases' amplitude and the Flash eases' flash count; `period` the Elastic period (0:
    // the default, 0.3 x duration) and the Flash eases' power. Unset evaluates as the default ease.
    // A duration of 0 or less answers 1.
    static float Evaluate(Ease ease, float time, float duration, float overshoot = DEFAULT_OVERSHOOT, float period = 0.0f);
};

} // namespace engine
