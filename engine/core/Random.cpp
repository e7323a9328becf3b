/*
 * Draws every number from one shared generator, so an extra draw anywhere shifts all later
 * results.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{0x5eed};
    return generator;
}
} // namespace

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

float Random::value() {
    // 24 random bits over 2^24 - 1: both ends can come up.
    constexpr float MAX_BITS = static_cast<float>((1u << 24) - 1u);
    // Shifting by 40 keeps the top 24 of 64 bits, which a float holds exactly.
    return static_cast<float>(Generator()() >> 40) / MAX_BITS;
}

float Random::Range(float min, float max) {
    if (max < min) return min;
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

} // namespace engine
