/*
 * Advances the scaled and unscaled clocks together and measures real frame lengths.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    _unscaledDeltaTime = std::max(unscaledDelta, 0.0f);
    // The scale is applied here only, so changing it mid-frame affects the next frame: 0.02 s at
    // scale 0.5 adds 0.01.
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _frameCount = 0;
    _timeScale = 1.0f;
}

float SystemClock::NextFrameDelta() {
    // A frame longer than this (a breakpoint, a stall) counts as this long.
    static constexpr float MAX_FRAME_SECONDS = 0.25f;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const std::int64_t ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    const std::int64_t previous = _lastTicks;
    // Stored before the cap applies, so time cut from a long frame is not carried into the next.
    _lastTicks = ticks;
    if (previous < 0) return 0.0f;
    return std::min(static_cast<float>(ticks - previous) * 1e-6f, MAX_FRAME_SECONDS);
}

} // namespace engine
