#pragma once

#include "engine/ui/Rect.h"

#include <memory>
#include <string>

namespace engine {

class AssetReader;
class Texture2D;

// The edges of a nine-slice sprite, in texture pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    constexpr bool operator==(const SpriteBorder&) const = default;
    // {"left", "bottom", "right", "top"}; sides left out stay as they were.
    void Deserialize(const AssetReader& reader);
};

// A region of a texture with the border that nine-slicing keeps unstretched and its pixel density
// (texture pixels per canvas unit at the reference 100; 100 means one pixel per unit).
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // `rect` is in texture pixels from the lower-left corner; null (logged) without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const SpriteBorder& border = {},
                                          float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, std::string name = {});
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const SpriteBorder& border = {},
                                          float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, std::string name = {});
    // Decodes an image file into a whole-texture sprite; null (logged) when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path, const SpriteBorder& border = {},
                                        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    const SpriteBorder& border() const { return _border; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& name() const { return _name; }
    // The region's corners in texture coordinates (0..1, v up).
    Rect outerUv() const;
    // The inner (stretched) region of a nine-slice in texture coordinates.
    Rect innerUv() const;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    SpriteBorder _border;
    float _pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    std::string _name;
};

} // namespace engine
