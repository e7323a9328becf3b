#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// The inverse of a Mask: an image drawn everywhere in its rectangle except inside a shape, which
// stays a hole showing what lies behind (a dimmed overlay with a window onto one button, a frame).
// The shape is the rectangle of `shape`, or of the parent when unset; it may sit anywhere on the
// canvas and move: the hole follows it (its bounds in the image's plane, so an unrotated shape).
// The image keeps its type (simple, sliced, filled) and only loses the parts inside the hole. A
// moved shape is noticed in the late update (the hole may lag it by one frame). The pointer hits
// the whole rectangle, or with SetPointerPassesHole(true) everything but the shape, so a dimmed
// tutorial overlay still lets the player press the one control it shows.
class CutoutMask : public Image {
public:
    RectTransform* shape() const;
    void SetShape(RectTransform* shape);
    // The hole in this rectangle's local space, as last built (empty when there is none).
    const Rect& hole() const { return _hole; }
    bool pointerPassesHole() const { return _pointerPassesHole; }
    void SetPointerPassesHole(bool value) { _pointerPassesHole = value; }
    // The shape's corners while the pointer passes through it.
    bool RaycastHole(std::array<Vector3, 4>& worldCorners) const override;

protected:
    void OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) override;
    // Rebuilds when the shape moved or resized against this rectangle.
    void LateUpdate() override;
    bool WantsUpdate() const override { return true; }

private:
    bool LocalHole(Rect& hole) const;

    Ref<RectTransform> _shape;
    Rect _hole;
    bool _hasHole = false;
    bool _pointerPassesHole = false;
    std::vector<UiVertex> _scratch;
};

} // namespace engine
