/*
 * Builds sprites from a texture, a pixel rectangle and a border, and converts those pixels into
 * texture coordinates for drawing. The loading and whole-texture paths both end in the first
 * Create, which refuses a missing texture, so the coordinate methods can divide by its size
 * without checking.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

#include <filesystem>

namespace engine {

void SpriteBorder::Deserialize(const AssetReader& reader) {
    reader.Read("left", left);
    reader.Read("bottom", bottom);
    reader.Read("right", right);
    reader.Read("top", top);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const SpriteBorder& border,
                                       float pixelsPerUnit, std::string name) {
    if (!texture) {
        Log::Error("[Sprite] {} has no texture", name.empty() ? "a sprite" : name);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_border = border;
    // A density of zero or less falls back to the default of 100.
    sprite->_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT;
    sprite->_name = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const SpriteBorder& border, float pixelsPerUnit, std::string name) {
    // Passing null on leaves the logging to the other overload and avoids reading the size below.
    if (!texture) return Create(nullptr, Rect{}, border, pixelsPerUnit, std::move(name));
    // The size must be read before the texture is moved away in the next statement.
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, border, pixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, const SpriteBorder& border, float pixelsPerUnit) {
    auto texture = Texture2D::Load(path);
    if (!texture) return nullptr;
    // The name is the file name without folder or extension: "UI/Panel.png" gives "Panel".
    return Create(std::move(texture), border, pixelsPerUnit, std::filesystem::path(path).stem().string());
}

Rect Sprite::outerUv() const {
    const float w = static_cast<float>(_texture->width());
    const float h = static_cast<float>(_texture->height());
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

// Moves each edge inwards by its border before dividing: a region 100 wide at x = 0 in a texture
// 100 wide, with 24 at left and right, spans 0.24 to 0.76.
Rect Sprite::innerUv() const {
    const float w = static_cast<float>(_texture->width());
    const float h = static_cast<float>(_texture->height());
    return Rect::MinMax((_rect.x + _border.left) / w, (_rect.y + _border.bottom) / h, (_rect.xMax() - _border.right) / w,
                        (_rect.yMax() - _border.top) / h);
}

} // namespace engine
