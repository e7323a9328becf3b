/*
 * Adds four diagonal copies, then moves the original vertices last so they draw on top.
 */
#include "engine/ui/Outline.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Outline::ModifyMesh(std::vector<UiVertex>& quads) {
    // Taken once, so later calls do not copy earlier copies.
    const std::size_t count = quads.size();
    const float x = std::fabs(effectDistance().x);
    const float y = std::fabs(effectDistance().y);
    ApplyShadow(quads, count, x, y);
    ApplyShadow(quads, count, x, -y);
    ApplyShadow(quads, count, -x, y);
    ApplyShadow(quads, count, -x, -y);
    std::rotate(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(count), quads.end());
}

} // namespace engine
