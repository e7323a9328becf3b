#pragma once

#include <cstdint>

namespace engine {

// The engine's random numbers; one seeded stream, so a run with a fixed seed and a fixed frame
// delta repeats itself frame for frame.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // A float in [0, 1].
    static float value();
    // A float between min and max, both included.
    static float Range(float min, float max);
    // An int in [min, max); min when max <= min.
    static int Range(int min, int max);
};

} // namespace engine
