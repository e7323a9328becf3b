#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// What tests do to the clip cache that a run never does.
struct AudioClipsTestAccess {
    // Forgets every loaded clip; clips still held elsewhere stay valid.
    static void Clear() { AudioClips::Clear(); }
};

} // namespace engine
