#include "game/Components/OnScreenPointer/PointerArrowGraphic.h"

#include <algorithm>

namespace game {

void PointerArrowGraphic::OnPopulateMesh(std::vector<engine::UiVertex>& quads, const engine::Rect& rect) {
    const float centreX = rect.x + rect.width * 0.5f;
    const float notchY = rect.yMin() + rect.height * std::clamp(notchDepth, 0.0f, 1.0f);
    const engine::Vector2 tip{centreX, rect.yMax()};
    const engine::Vector2 notch{centreX, notchY};
    // Each half is one quad: base corner, tip, tip, notch (the repeated tip leaves one triangle).
    auto half = [&](float baseX) {
        quads.push_back({baseX, rect.yMin(), 0.0f, 0.0f, 0.0f, _color});
        quads.push_back({tip.x, tip.y, 0.0f, 0.5f, 1.0f, _color});
        quads.push_back({tip.x, tip.y, 0.0f, 0.5f, 1.0f, _color});
        quads.push_back({notch.x, notch.y, 0.0f, 0.5f, notchDepth, _color});
    };
    half(rect.xMin());
    half(rect.xMax());
}

} // namespace game
