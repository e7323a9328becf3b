/*
 * Draws one textured quad and marks its vertices dirty only when the texture or shown part really
 * changes.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
    if (uv == _uvRect) return;
    _uvRect = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect || !_texture) return;
    // Collapsing the anchors to one point makes the size delta the actual size. A 256 pixel wide
    // texture with a uv width of 0.5 gives 128.
    rect->SetAnchors(rect->anchorMin(), rect->anchorMin());
    rect->SetSizeDelta({_texture->width() * _uvRect.width, _texture->height() * _uvRect.height});
}

void RawImage::OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) {
    AddQuad(quads, rect.min(), rect.max(), _uvRect.min(), _uvRect.max(), _color);
}

} // namespace engine
