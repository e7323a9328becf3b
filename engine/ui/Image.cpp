/*
 * Builds the quads for a sprite or a plain colour and reports the size the image would like to
 * have. OnPopulateMesh picks a builder from the type and from whether a sprite is set; each
 * builder pairs positions in the rectangle with matching texture coordinates and appends to the
 * given list. Radial fills go one step further, cutting the sweep into triangles at the
 * rectangle's corners. The setters only store state and mark it dirty, so the geometry follows
 * when the mesh is next populated.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The point where a ray from the centre at `degrees` (counter-clockwise from +x) leaves the rect.
Vector2 EdgePoint(const Rect& rect, float degrees) {
    const float radians = degrees * Mathf::DEG_TO_RAD;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    const Vector2 centre = rect.center();
    const float halfW = rect.width * 0.5f;
    const float halfH = rect.height * 0.5f;
    // A ray nearly parallel to an axis never meets the sides across it, so a huge distance stands
    // in for a division by almost zero.
    const float tx = std::fabs(direction.x) > 1e-6f ? halfW / std::fabs(direction.x) : 1e30f;
    const float ty = std::fabs(direction.y) > 1e-6f ? halfH / std::fabs(direction.y) : 1e30f;
    // The nearer side is the exit. In a 200 by 100 rectangle at 45 degrees the distances are about
    // 141.4 and 70.7, so the ray leaves through the top, 50 right of the centre and 50 above it.
    const float t = std::min(tx, ty);
    return centre + direction * t;
}

Vector2 UvAt(const Rect& rect, const Rect& uv, const Vector2& p) {
    // A rectangle with no width or height maps to the start of the texture range instead of
    // dividing by zero.
    const float fx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {uv.x + uv.width * fx, uv.y + uv.height * fy};
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    // The sprite also decides the texture and the preferred size, so more than the vertices is
    // marked.
    SetAllDirty();
}

void Image::SetType(Type type) {
    _type = type;
    SetAllDirty();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so passing 1.5 to a full image counts as no change.
    amount = Mathf::Clamp01(amount);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    _fillCenter = fill;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The multiplier is a divisor for the sliced borders, so it is kept above zero.
    _pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
    SetAllDirty();
}

float Image::pixelsPerUnit() const { return _sprite ? _sprite->pixelsPerUnit() / Sprite::DEFAULT_PIXELS_PER_UNIT : 1.0f; }

const Texture2D* Image::mainTexture() const { return _sprite ? _sprite->texture().get() : nullptr; }

float Image::preferredWidth() const {
    if (!_sprite) return 0.0f;
    // A sliced sprite can stretch its middle to nothing, so only its two borders ask for room.
    if (_type == Type::Sliced) return (_sprite->border().left + _sprite->border().right) / pixelsPerUnit() / _pixelsPerUnitMultiplier;
    return _sprite->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!_sprite) return 0.0f;
    if (_type == Type::Sliced) return (_sprite->border().bottom + _sprite->border().top) / pixelsPerUnit() / _pixelsPerUnitMultiplier;
    return _sprite->rect().height / pixelsPerUnit();
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !_sprite) return;
    // Both anchors are brought to one point first, so that the size delta is the whole size and
    // not an addition to a stretched span.
    rect->SetAnchors(rect->anchorMin(), rect->anchorMin());
    rect->SetSizeDelta({_sprite->rect().width / pixelsPerUnit(), _sprite->rect().height / pixelsPerUnit()});
}

Rect Image::SpriteUv() const { return _sprite ? _sprite->outerUv() : Rect{0.0f, 0.0f, 1.0f, 1.0f}; }

void Image::OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) {
    // Sliced reads the sprite's border without a null check, so a missing sprite must be handled
    // before the switch; Sliced then draws as a plain quad.
    if (!_sprite) {
        if (_type == Type::Filled) {
            Filled(quads, rect);
        } else {
            Simple(quads, rect);
        }
        return;
    }
    switch (_type) {
    case Type::Simple:
        Simple(quads, rect);
        break;
    case Type::Sliced:
        // Without borders there is nothing to keep unstretched, and one quad does the work;
        // preserveAspect then applies as well.
        if (_sprite->border().IsZero()) {
            Simple(quads, rect);
        } else {
            Sliced(quads, rect);
        }
        break;
    case Type::Filled:
        Filled(quads, rect);
        break;
    }
}

void Image::Simple(std::vector<UiVertex>& quads, Rect rect) const {
    if (_preserveAspect && _sprite && _sprite->rect().height > 0.0f && rect.height > 0.0f) {
        const float spriteRatio = _sprite->rect().width / _sprite->rect().height;
        const float rectRatio = rect.width / rect.height;
        // A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 against 1, so the height
        // becomes 50 and the quad moves up 25 to stay centred.
        if (spriteRatio > rectRatio) {
            const float height = rect.width / spriteRatio;
            rect = {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
        } else {
            const float width = rect.height * spriteRatio;
            rect = {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
        }
    }
    const Rect uv = SpriteUv();
    AddQuad(quads, rect.min(), rect.max(), uv.min(), uv.max(), _color);
}

void Image::Sliced(std::vector<UiVertex>& quads, const Rect& rect) const {
    const SpriteBorder& b = _sprite->border();
    const float scale = pixelsPerUnit() * _pixelsPerUnitMultiplier;
    float left = b.left / scale, right = b.right / scale, bottom = b.bottom / scale, top = b.top / scale;
    // Borders wider than the rectangle shrink in proportion.
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 30 and 30 in a width of 40 give a factor of 2/3, so each becomes 20 and they
        // meet without overlapping.
        const float f = rect.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float f = rect.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const Rect outer = _sprite->outerUv();
    const Rect inner = _sprite->innerUv();
    // Positions and texture coordinates share indices: cell x spans xs[x] to xs[x + 1] and samples
    // us[x] to us[x + 1].
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    const float us[4] = {outer.xMin(), inner.xMin(), inner.xMax(), outer.xMax()};
    const float vs[4] = {outer.yMin(), inner.yMin(), inner.yMax(), outer.yMax()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (!_fillCenter && x == 1 && y == 1) continue;
            // Drops cells with no area, such as those of a zero border or a middle squeezed out by
            // shrunken borders.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            AddQuad(quads, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, _color);
        }
    }
}

void Image::Filled(std::vector<UiVertex>& quads, const Rect& rect) const {
    if (_fillAmount <= 0.0f) return;
    const Rect uv = SpriteUv();
    if (_fillMethod == FillMethod::Radial360) {
        Radial(quads, rect, uv);
        return;
    }
    Rect part = rect;
    Rect partUv = uv;
    if (_fillMethod == FillMethod::Horizontal) {
        // Position and texture are cut by the same fraction, so the sprite is cropped and not
        // squeezed.
        part.width = rect.width * _fillAmount;
        partUv.width = uv.width * _fillAmount;
        // Filling from the far edge moves both starts by the part left out; every other origin
        // value fills from the near edge.
        if (_fillOrigin == 1) {
            part.x = rect.xMax() - part.width;
            partUv.x = uv.xMax() - partUv.width;
        }
    } else {
        part.height = rect.height * _fillAmount;
        partUv.height = uv.height * _fillAmount;
        if (_fillOrigin == 1) {
            part.y = rect.yMax() - part.height;
            partUv.y = uv.yMax() - partUv.height;
        }
    }
    AddQuad(quads, part.min(), part.max(), partUv.min(), partUv.max(), _color);
}

void Image::Radial(std::vector<UiVertex>& quads, const Rect& rect, const Rect& uv) const {
    static constexpr float ORIGIN_DEGREES[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    // Out-of-range origins fall to the nearest end of the table, so a value left over from other
    // use cannot index past it.
    const float start = ORIGIN_DEGREES[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = 360.0f * _fillAmount;
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    // The sweep's edge points: its ends and every corner angle between them.
    float angles[8];
    // At most six entries are used: the start, four corners and the end of the sweep.
    int count = 0;
    angles[count++] = 0.0f;
    const float cornerAngles[4] = {std::atan2(rect.height, rect.width) * Mathf::RAD_TO_DEG,
                                   180.0f - std::atan2(rect.height, rect.width) * Mathf::RAD_TO_DEG,
                                   180.0f + std::atan2(rect.height, rect.width) * Mathf::RAD_TO_DEG,
                                   360.0f - std::atan2(rect.height, rect.width) * Mathf::RAD_TO_DEG};
    float offsets[4];
    for (int i = 0; i < 4; ++i) {
        float offset = (cornerAngles[i] - start) * direction;
        // fmod keeps the sign of its input, so 720 is added first. Counter-clockwise from 270, a
        // corner at 45 gives -225, then 495, then 135 degrees into the sweep.
        offset = std::fmod(offset + 720.0f, 360.0f);
        offsets[i] = offset;
    }
    // Start and direction change the order in which corners are met, and the triangles need them
    // in sweep order.
    std::sort(offsets, offsets + 4);
    for (float offset : offsets) {
        // Corners on either end are left out, as they would add empty triangles. A square filled a
        // quarter clockwise from the bottom keeps only the corner at 45, giving angles 0, 45 and
        // 90 and two triangles.
        if (offset > 0.0f && offset < sweep) angles[count++] = offset;
    }
    angles[count++] = sweep;
    const Vector2 centre = rect.center();
    const Vector2 centreUv = UvAt(rect, uv, centre);
    for (int i = 0; i + 1 < count; ++i) {
        // With every corner inside the sweep used as a split, both points lie on the same side and
        // the triangle's outer edge follows the rectangle.
        const Vector2 a = EdgePoint(rect, start + angles[i] * direction);
        const Vector2 b = EdgePoint(rect, start + angles[i + 1] * direction);
        const Vector2 ua = UvAt(rect, uv, a);
        const Vector2 ub = UvAt(rect, uv, b);
        // A triangle as a quad with its last corner repeated.
        quads.push_back({centre.x, centre.y, 0.0f, centreUv.x, centreUv.y, _color});
        quads.push_back({a.x, a.y, 0.0f, ua.x, ua.y, _color});
        quads.push_back({b.x, b.y, 0.0f, ub.x, ub.y, _color});
        quads.push_back({b.x, b.y, 0.0f, ub.x, ub.y, _color});
    }
}

} // namespace engine
