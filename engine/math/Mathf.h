#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Scalar helpers in the engine's conventions: angles in degrees, rounding half to even unless a
// name says otherwise, and the smoothing and noise functions gameplay code tunes against.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float DEG_TO_RAD = PI / 180.0f;
    static constexpr float RAD_TO_DEG = 180.0f / PI;
    static constexpr float EPSILON = 1.17549435e-38f;

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // a + (b - a) * t with t clamped to 0..1.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // a + (b - a) * t with t not clamped.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Moves current towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // True when a and b differ by less than a relative tolerance (an absolute one near zero).
    static bool Approximately(float a, float b);
    // value wrapped into [0, length).
    static float Repeat(float value, float length);
    // Goes 0 -> length -> 0 as value grows.
    static float PingPong(float value, float length);

    // The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static double RoundToEven(double value);
    static float RoundToEven(float value) { return static_cast<float>(RoundToEven(static_cast<double>(value))); }
    // RoundToEven as an int (clamped to the int range).
    static int RoundToInt(float value);
    // The nearest whole number, a half going away from zero (2.5 -> 3, -2.5 -> -3).
    static double RoundHalfAwayFromZero(double value);
    // Truncated toward zero (clamped to the int range).
    static int TruncToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);

    // Critically damped smoothing of current towards target, reaching it in about smoothTime
    // seconds; `velocity` carries the motion between calls. maxSpeed caps the speed (infinity: no
    // cap). Never overshoots the target. deltaTime <= 0 answers current unchanged.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // Two-dimensional gradient noise in 0..1, 0.5 at every whole-number point, smooth in between;
    // the same inputs always give the same value.
    static float PerlinNoise(float x, float y);
};

} // namespace engine
