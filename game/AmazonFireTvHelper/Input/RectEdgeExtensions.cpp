/*
 * Each setter reads one corner offset, replaces a single coordinate and writes it back, so the
 * four edges can be set in any order.
 */
#include "game/AmazonFireTvHelper/Input/RectEdgeExtensions.h"

#include "engine/ui/RectTransform.h"

namespace game {

void RectEdgeExtensions::SetLeft(engine::RectTransform& rect, float value) {
    const engine::Vector2 offset = rect.offsetMin();
    rect.SetOffsetMin({value, offset.y});
}

void RectEdgeExtensions::SetRight(engine::RectTransform& rect, float value) {
    const engine::Vector2 offset = rect.offsetMax();
    // The upper-right offset grows outwards, hence the sign: -30 becomes +30, 30 units past the
    // parent's right edge.
    rect.SetOffsetMax({-value, offset.y});
}

void RectEdgeExtensions::SetTop(engine::RectTransform& rect, float value) {
    const engine::Vector2 offset = rect.offsetMax();
    rect.SetOffsetMax({offset.x, -value});
}

void RectEdgeExtensions::SetBottom(engine::RectTransform& rect, float value) {
    const engine::Vector2 offset = rect.offsetMin();
    rect.SetOffsetMin({offset.x, value});
}

} // namespace game
