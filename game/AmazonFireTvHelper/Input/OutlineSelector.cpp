/*
 * Pushes edges, multiplier, colour and sprite onto one image and its rectangle. SetDefaultValues
 * applies the stored look, and the single setters then change the image without touching those
 * stored values.
 */
#include "game/AmazonFireTvHelper/Input/OutlineSelector.h"

#include "game/AmazonFireTvHelper/Input/RectEdgeExtensions.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void OutlineSelector::SetImage(engine::Image* image) {
    _image = engine::Ref<engine::Image>(image);
    _imageRectTransform = engine::Ref<engine::RectTransform>(image ? image->rectTransform() : nullptr);
}

void OutlineSelector::SetOffset(float left, float top, float right, float bottom) {
    // Resets everything first, so the look given to an earlier control does not linger. For the
    // same reason a custom multiplier, colour or sprite must be set after SetOffset, or it is
    // lost.
    SetDefaultValues();
    SetEdges(left, top, right, bottom);
}

void OutlineSelector::SetPixelsPerUnit(float value) {
    if (engine::Image* image = _image.Get()) image->SetPixelsPerUnitMultiplier(value);
}

void OutlineSelector::SetColor(const engine::Color& color) {
    if (engine::Image* image = _image.Get()) image->SetColor(color);
}

void OutlineSelector::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = _image.Get();
    // A null sprite leaves the present one in place.
    if (image && sprite) image->SetSprite(std::move(sprite));
}

void OutlineSelector::SetDefaultValues() {
    // Uses SetEdges because SetOffset calls this method and would recurse without end.
    SetEdges(_left, _top, _right, _bottom);
    SetPixelsPerUnit(_pixelsPerUnit);
    SetColor(_color);
    SetSprite(_defaultSprite);
}

void OutlineSelector::SetDefaults(float edge, float pixelsPerUnit, const engine::Color& color) {
    _left = _top = _right = _bottom = edge;
    _pixelsPerUnit = pixelsPerUnit;
    _color = color;
    SetDefaultValues();
}

void OutlineSelector::SetEdges(float left, float top, float right, float bottom) {
    engine::RectTransform* rect = _imageRectTransform.Get();
    if (!rect) return;
    RectEdgeExtensions::SetLeft(*rect, left);
    RectEdgeExtensions::SetTop(*rect, top);
    RectEdgeExtensions::SetRight(*rect, right);
    RectEdgeExtensions::SetBottom(*rect, bottom);
}

} // namespace game
