#pragma once

#include "engine/async/Routine.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A highlight band that sweeps across its rectangle: a slanted strip, brightest in its middle and
// fading out to both edges, drawn in `color` (white at 60 % by default) and cut to the rectangle.
// Put it on a child stretched over the image to shine on. `location` places the band: 0 just left
// of the rectangle, 1 just right of it (nothing shows at either end). Play sweeps it from 0 to 1 in
// `duration` seconds of scaled time, again every `repeatInterval` seconds; Stop stops the sweep.
// It does not catch the pointer.
class ShineEffect : public Graphic {
public:
    ShineEffect();

    float location() const { return _location; }
    // Clamped to 0..1.
    void SetLocation(float location);
    // The band's width as a fraction of the rectangle's width (clamped to 0.01..1).
    float width() const { return _width; }
    void SetWidth(float width);
    // The slant in degrees from vertical (clamped to -60..60; positive leans right).
    float rotation() const { return _rotation; }
    void SetRotation(float degrees);

    // Starts sweeping (a sweep already running is replaced): location 0 -> 1 over `duration`
    // seconds, then a pause of `repeatInterval` seconds at 0, for ever. Negative times count as 0;
    // a zero duration jumps across in one frame. Logs a warning and does nothing while inactive.
    void Play(float duration, float repeatInterval);
    // Stops the sweep (every routine of this component) and puts the band back at 0.
    void Stop();
    // True while a sweep routine runs.
    bool isPlaying() const;

protected:
    void OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) override;
    bool WantsUpdate() const override { return false; }

private:
    Routine Sweep(float duration, float repeatInterval);

    float _location = 0.0f;
    float _width = 0.25f;
    float _rotation = 20.0f;
    RoutineHandle _sweep;
};

} // namespace engine
