/*
 * Draws a slanted band of light that sweeps across a rectangle. Play starts a coroutine that
 * advances the location from 0 to 1 frame by frame, and each change of location marks the vertices
 * dirty. OnPopulateMesh then turns location, width and rotation into two gradient strips clipped
 * to the rectangle.
 */
#include "engine/ui/ShineEffect.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/UiPolygon.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;

UiVertex Corner(float x, float y, const Color& color) { return {x, y, 0.0f, 0.0f, 0.0f, color}; }

} // namespace

ShineEffect::ShineEffect() {
    _color = {1.0f, 1.0f, 1.0f, 0.6f};
    SetRaycastTarget(false);
}

void ShineEffect::SetLocation(float location) {
    location = std::clamp(location, 0.0f, 1.0f);
    if (location == _location) return;
    _location = location;
    SetVerticesDirty();
}

void ShineEffect::SetWidth(float width) {
    _width = std::clamp(width, 0.01f, 1.0f);
    SetVerticesDirty();
}

// The limit keeps the tangent finite: at 60 degrees the band leans about 1.73 times the height.
void ShineEffect::SetRotation(float degrees) {
    _rotation = std::clamp(degrees, -60.0f, 60.0f);
    SetVerticesDirty();
}

void ShineEffect::Play(float duration, float repeatInterval) {
    // Ends an earlier sweep first, so two never drive the location together; this also happens
    // when the effect is inactive.
    Stop();
    if (!isActiveAndEnabled()) {
        Log::Warning("[ShineEffect] {}: Play while inactive does nothing", name());
        return;
    }
    _sweep = StartRoutine(Sweep(std::max(0.0f, duration), std::max(0.0f, repeatInterval)));
}

void ShineEffect::Stop() {
    // Ends every routine started on this component, not just the sweep.
    StopAllRoutines();
    _sweep = {};
    SetLocation(0.0f);
}

bool ShineEffect::isPlaying() const { return RoutineScheduler::IsRunning(_sweep); }

// Repeats until stopped. The last step may overshoot, which SetLocation clamps to 1. A duration of
// 0 skips the inner loop, and the wait for the next frame below still suspends the routine in each
// round.
Routine ShineEffect::Sweep(float duration, float repeatInterval) {
    for (;;) {
        float elapsed = 0.0f;
        SetLocation(0.0f);
        while (elapsed < duration) {
            co_await NextFrame{};
            elapsed += Time::deltaTime();
            SetLocation(duration > 0.0f ? elapsed / duration : 1.0f);
        }
        SetLocation(1.0f);
        co_await NextFrame{};
        SetLocation(0.0f);
        co_await WaitForSeconds{repeatInterval};
    }
}

void ShineEffect::OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    const float band = _width * rect.width;
    // Horizontal lean of the top edge against the bottom one.
    const float lean = std::tan(_rotation * DEGREES_TO_RADIANS) * rect.height;
    // Half the band's full horizontal extent, lean included, so at location 0 and 1 it lies just
    // outside the rectangle. For 200 by 100, width 0.25 and 45 degrees, the band is 50, the lean
    // 100 and the reach 75, so the centre runs from -75 to 275 from the left edge.
    const float reach = std::abs(lean) * 0.5f + band * 0.5f;
    // The band's centre line at mid-height travels from fully left to fully right of the rect.
    const float centre = rect.xMin() - reach + _location * (rect.width + 2.0f * reach);
    const float bottom = rect.yMin();
    const float top = rect.yMax();
    const float shift = lean * 0.5f;
    const Color edge{_color.r, _color.g, _color.b, 0.0f};
    // Two slanted halves: rising from the left edge to the middle, falling to the right edge.
    for (int half = 0; half < 2; ++half) {
        // One quad has only its corners to blend between, so the bright middle needs vertices of
        // its own.
        const float x0 = centre + (half == 0 ? -band * 0.5f : 0.0f);
        const float x1 = centre + (half == 0 ? 0.0f : band * 0.5f);
        const Color& c0 = half == 0 ? edge : _color;
        const Color& c1 = half == 0 ? _color : edge;
        UiPolygon strip;
        strip.Add(Corner(x0 - shift, bottom, c0));
        strip.Add(Corner(x0 + shift, top, c0));
        strip.Add(Corner(x1 + shift, top, c1));
        strip.Add(Corner(x1 - shift, bottom, c1));
        strip.ClipToRect(rect).AppendQuads(quads);
    }
}

} // namespace engine
