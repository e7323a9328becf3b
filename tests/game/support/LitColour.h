#pragma once

#include "engine/render/RenderTestSupport.h"

#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

// A pixel of a surface in `colour` under some light: the colour scaled channel for channel, by a
// factor between `minimumLight` and 1.6.
inline bool LitIn(const rendertest::Pixel& p, const engine::Color& colour, float minimumLight = 0.4f) {
    const float c[3] = {colour.r, colour.g, colour.b};
    const float v[3] = {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f, static_cast<float>(p[2]) / 255.0f};
    const float k = (v[0] * c[0] + v[1] * c[1] + v[2] * c[2]) / (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    if (k < minimumLight || k > 1.6f) return false;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(v[i] - std::min(1.0f, k * c[i])) > 0.12f) return false;
    }
    return true;
}

} // namespace testsupport
