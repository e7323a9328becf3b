/*
 * Implements the scalar helpers whose edge cases need care: rounding, wrapping, damped smoothing
 * and gradient noise. The int conversions round in double and then pass through ClampToInt, so
 * their range handling lives in one place. SmoothDamp keeps no state of its own and relies on the
 * caller handing back the same velocity each time. PerlinNoise reads a permutation table that is
 * built on first use and constant afterwards.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// Converting an out-of-range double to int is undefined behaviour, so the limits are tested first;
// double holds both exactly. NaN becomes 0.
int ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A fixed permutation of 0..255 (a seeded shuffle), doubled so lookups need no wrap.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x9E3779B9u;
        // A backward Fisher-Yates shuffle driven by a xorshift generator, whose state must not
        // start at 0 or it would stay there. Changing the seed or the shift steps changes the
        // noise everywhere.
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
            std::swap(base[static_cast<std::size_t>(i)], base[static_cast<std::size_t>(j)]);
        }
        std::array<std::uint8_t, 512> doubled{};
        for (std::size_t i = 0; i < 512; ++i) doubled[i] = base[i & 255u];
        return doubled;
    }();
    return table;
}

// Runs from 0 to 1 with zero first and second derivatives at both ends, so neighbouring noise
// cells join without a visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The low three bits pick one of eight directions; the result is its dot product with the offset
// (x, y), hence 0 at the corner itself.
float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7u) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

} // namespace

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Testing the gap first makes the last step land exactly on target: from 9 towards 10 with
    // maxDelta 3 gives 10, not 12.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    // The fixed floor, about 9.5e-7, takes over when both magnitudes are below roughly 0.95, where
    // a relative tolerance would shrink towards nothing.
    return std::fabs(b - a) < std::fmax(1e-6f * scale, 8.0f * std::numeric_limits<float>::epsilon());
}

float Mathf::Repeat(float value, float length) {
    if (length == 0.0f) return 0.0f;
    // floor, unlike truncation, wraps negatives upwards: -1 with length 3 gives -1 + 3 = 2.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float Mathf::PingPong(float value, float length) {
    const float t = Repeat(value, length * 2.0f);
    // With length 3, value 4 stays 4 within the period of 6 and folds back to 3 - 1 = 2.
    return length - std::fabs(t - length);
}

double Mathf::RoundToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) return lower + 1.0;
    if (fraction < 0.5) return lower;
    // On an exact half the even neighbour wins: -2.5 has lower -3, which is odd, so the answer is
    // -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

int Mathf::RoundToInt(float value) { return ClampToInt(RoundToEven(static_cast<double>(value))); }

double Mathf::RoundHalfAwayFromZero(double value) {
    if (!std::isfinite(value)) return value;
    // Negatives are mirrored so that halves move outwards; floor(-2.5 + 0.5) would give -2 instead
    // of -3.
    return value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

int Mathf::TruncToInt(float value) { return ClampToInt(std::trunc(static_cast<double>(value))); }
int Mathf::FloorToInt(float value) { return ClampToInt(std::floor(static_cast<double>(value))); }
int Mathf::CeilToInt(float value) { return ClampToInt(std::ceil(static_cast<double>(value))); }

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    // A critically damped spring, integrated with a rational approximation of exp(-omega * dt).
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    // The speed cap works as a cap on the gap being closed: maxSpeed 10 with smoothTime 0.5 treats
    // any gap over 5 as 5.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float shiftedTarget = current - change;
    // From 0 to 10 at rest, with smoothTime 1, deltaTime 0.5 and no cap: omega is 2, decay about
    // 0.368, temp -10, the new velocity about 7.37 and the output about 2.63.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = shiftedTarget + (change + temp) * decay;
    // Never pass the goal.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

Vector3 Mathf::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 goal = target;
    // Limits the length of the whole gap, not each axis, so the cap does not bend the path.
    const Vector3 change = Vector3::ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 shiftedTarget = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = shiftedTarget + (change + temp) * decay;
    // A positive dot product means the output lies beyond the goal along the direction of travel;
    // sideways motion alone does not trigger it.
    if (Vector3::Dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = Vector3::zero();
    }
    return output;
}

float Mathf::PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask repeats the pattern every 256 units and turns negative cells into valid indices, -1
    // becoming 255.
    const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    auto at = [&p](int i) { return p[static_cast<std::size_t>(i)]; };
    // The sum can reach 510, and 511 with the + 1 below, which is why the table is doubled.
    const int a = at(xi) + yi;
    const int b = at(xi + 1) + yi;
    const float n00 = Gradient(at(a), dx, dy);
    const float n10 = Gradient(at(b), dx - 1.0f, dy);
    const float n01 = Gradient(at(a + 1), dx, dy - 1.0f);
    const float n11 = Gradient(at(b + 1), dx - 1.0f, dy - 1.0f);
    const float nx0 = n00 + (n10 - n00) * u;
    const float nx1 = n01 + (n11 - n01) * u;
    const float n = nx0 + (nx1 - nx0) * v;
    return Clamp01((n + 1.0f) * 0.5f);
}

} // namespace engine
