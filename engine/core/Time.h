#pragma once

#include <cstdint>

namespace engine {

// The frame clock. The engine loop advances it once per frame; tests advance it with fixed deltas.
// Scaled time follows the time scale; unscaled time is the real (or fixed) frame delta.
class Time {
public:
    static float deltaTime() { return _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static double time() { return _time; }
    static double unscaledTime() { return _unscaledTime; }
    static std::int64_t frameCount() { return _frameCount; }
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    // Starts a new frame that lasted `unscaledDelta` seconds of real time.
    static void BeginFrame(float unscaledDelta);
    // Back to frame 0 at time 0, scale 1 (a new run, or a new test).
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline std::int64_t _frameCount = 0;
    static inline float _timeScale = 1.0f;
};

// Where the engine loop gets the length of a frame: the wall clock, or a fixed step.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the previous call (the first call answers 0 for a real clock).
    virtual float NextFrameDelta() = 0;
};

class FixedClock final : public IClock {
public:
    explicit FixedClock(float delta) : _delta(delta) {}
    float NextFrameDelta() override { return _delta; }

private:
    float _delta;
};

class SystemClock final : public IClock {
public:
    float NextFrameDelta() override;

private:
    std::int64_t _lastTicks = -1;
};

} // namespace engine
