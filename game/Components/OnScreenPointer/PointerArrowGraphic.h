#pragma once

#include "engine/ui/Graphic.h"

namespace game {

// The off-screen pointer's arrow: a solid arrowhead over its rectangle, tip at the top centre,
// in its colour; the pointer turns it so that its up points at the target.
class PointerArrowGraphic : public engine::Graphic {
public:
    // How far the base's notch reaches up from the bottom edge, as a fraction of the height (0..1).
    float notchDepth = 0.3f;

protected:
    void OnPopulateMesh(std::vector<engine::UiVertex>& quads, const engine::Rect& rect) override;
};

} // namespace game
