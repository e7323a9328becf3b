#pragma once

#include "engine/math/Color.h"

namespace engine {

// Scene-wide lighting: the ambient light added to every lit surface.
class RenderSettings {
public:
    static const Color& ambientLight() { return _ambientLight; }
    static void SetAmbientLight(const Color& color) { _ambientLight = color; }

    static constexpr Color DEFAULT_AMBIENT{0.25f, 0.27f, 0.32f, 1.0f};

private:
    friend struct RenderSettingsTestAccess;

    static void Reset() { _ambientLight = DEFAULT_AMBIENT; }

    static inline Color _ambientLight = DEFAULT_AMBIENT;
};

} // namespace engine
