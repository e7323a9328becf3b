#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// Draws a texture (any Texture2D, e.g. one made at run time) over its rectangle, showing the part
// `uvRect` of it (texture coordinates, v up).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture);
    const Rect& uvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv);
    // Sizes the rectangle to the shown part's size in pixels.
    void SetNativeSize();

    const Texture2D* mainTexture() const override { return _texture.get(); }

protected:
    void OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) override;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
