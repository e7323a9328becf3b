#pragma once

#include "engine/render/UiParticleSystem.h"

namespace engine {

// An interface particle system that knows the canvas: its emitter and its attractor may be
// interface rectangles (RectTransforms) on any canvas, read at their centre in screen pixels (an
// overlay or camera canvas's world space is screen pixels; a world canvas is seen through its
// camera), as well as screen images and world objects. The flying coins and gems: emitted at the
// rectangle they come from, drawn over the canvas (sortOrder), flying to a counter's icon that may
// move while they fly. The emitter constraint is on by default, so the system starts where its
// emitter is on the frame it plays.
class CanvasParticleSystem : public UiParticleSystem {
public:
    CanvasParticleSystem();

    // The screen point (pixels) of an object's centre: a RectTransform on a canvas as above, else
    // as UiParticleSystem::ScreenPointOf.
    static Vector3 ScreenPointOnCanvas(const Transform& object);

protected:
    Vector3 AttractorPoint() const override;
    void BeforeSimulate() override;
};

} // namespace engine
