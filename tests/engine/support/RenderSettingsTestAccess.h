#pragma once

#include "engine/render/RenderSettings.h"

namespace engine {

// What tests do to the scene lighting that a run never does.
struct RenderSettingsTestAccess {
    // Back to the default ambient, so the next test starts from it.
    static void Reset() { RenderSettings::Reset(); }
};

} // namespace engine
