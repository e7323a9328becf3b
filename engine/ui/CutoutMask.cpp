/*
 * Draws an image with a rectangular hole by building the normal quads and cutting each one around
 * the hole. The hole is worked out again in every late update and compared with the one last
 * built; a difference marks the vertices dirty, and the next mesh build records the new hole.
 */
#include "engine/ui/CutoutMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPolygon.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* CutoutMask::shape() const {
    if (RectTransform* own = _shape.Get()) return own;
    return transform() ? dynamic_cast<RectTransform*>(transform()->parent()) : nullptr;
}

void CutoutMask::SetShape(RectTransform* shape) {
    _shape = shape;
    SetVerticesDirty();
}

bool CutoutMask::LocalHole(Rect& hole) const {
    const RectTransform* target = shape();
    if (!target || target == transform()) return false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    // The box around the four corners in local space, so a shape turned against this image gives a
    // hole larger than itself.
    for (const Vector3& corner : target->GetWorldCorners()) {
        const Vector3 local = transform()->InverseTransformPoint(corner);
        x0 = first ? local.x : std::min(x0, local.x);
        y0 = first ? local.y : std::min(y0, local.y);
        x1 = first ? local.x : std::max(x1, local.x);
        y1 = first ? local.y : std::max(y1, local.y);
        first = false;
    }
    hole = Rect::MinMax(x0, y0, x1, y1);
    return hole.width > 0.0f && hole.height > 0.0f;
}

bool CutoutMask::RaycastHole(std::array<Vector3, 4>& worldCorners) const {
    const RectTransform* target = _pointerPassesHole ? shape() : nullptr;
    if (!target || target == transform()) return false;
    worldCorners = target->GetWorldCorners();
    return true;
}

void CutoutMask::LateUpdate() {
    Rect hole;
    const bool has = LocalHole(hole);
    constexpr float EPSILON = 1e-3f;
    // The comparison is with the hole last built, not with last frame's, so a slow drift adds up
    // until it passes the tolerance and triggers a rebuild.
    const bool same = has == _hasHole && (!has || (std::abs(hole.x - _hole.x) < EPSILON && std::abs(hole.y - _hole.y) < EPSILON &&
                                                   std::abs(hole.width - _hole.width) < EPSILON &&
                                                   std::abs(hole.height - _hole.height) < EPSILON));
    if (!same) SetVerticesDirty();
}

void CutoutMask::OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) {
    _scratch.clear();
    Image::OnPopulateMesh(_scratch, rect);
    _hasHole = LocalHole(_hole);
    if (!_hasHole) {
        // A shape without area may have left its bounds here, so they are reset to keep the hole
        // empty for readers.
        _hole = {};
        quads.insert(quads.end(), _scratch.begin(), _scratch.end());
        return;
    }
    // Each quad loses its part inside the hole: what lies left and right of it, then below and
    // above it within the hole's columns.
    for (std::size_t i = 0; i + 3 < _scratch.size(); i += 4) {
        const UiPolygon quad = UiPolygon::FromQuad(&_scratch[i]);
        // For a quad from 0 to 100 on both axes and a hole of 40 to 60 by 30 to 70, the sides 0 to
        // 40 and 60 to 100 keep their full height, and the middle columns keep 0 to 30 and 70 to
        // 100.
        quad.ClipX(_hole.xMin(), false).AppendQuads(quads);
        quad.ClipX(_hole.xMax(), true).AppendQuads(quads);
        const UiPolygon middle = quad.ClipX(_hole.xMin(), true).ClipX(_hole.xMax(), false);
        middle.ClipY(_hole.yMin(), false).AppendQuads(quads);
        middle.ClipY(_hole.yMax(), true).AppendQuads(quads);
    }
}

} // namespace engine
