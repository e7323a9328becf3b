/*
 * Keeps an image as a flat byte array, four bytes per pixel and row after row. The array's length
 * is fixed at construction, and pixel access and SetPixels rely on it matching the width and
 * height. Float colours become bytes on writing and are divided by 255 on reading. SetPixel leaves
 * the change unannounced until Apply is called, while SetPixels announces it itself.
 */
#include "engine/render/Texture2D.h"

#include "engine/log/Log.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping comes first because a value beyond 0..255 would wrap in the cast. A channel of 0.5
    // becomes 127.5, rounds to 128 and reads back as about 0.502.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Texture2D::Texture2D(int width, int height, const Color& fill)
    : _width(std::max(width, 1)), _height(std::max(height, 1)) {
    _pixels.resize(static_cast<std::size_t>(_width) * _height * 4);
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < _pixels.size(); i += 4) std::copy(rgba, rgba + 4, _pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds, which the
    // copy below depends on; `channels` receives only the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Log::Error("[Texture2D] {} could not be read: {}", path, stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    std::copy(data, data + static_cast<std::size_t>(width) * height * 4, texture->_pixels.begin());
    stbi_image_free(data);
    return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const std::shared_ptr<Texture2D> white = std::make_shared<Texture2D>(1, 1, Color::white());
    return white;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear();
    // In an image 10 pixels wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

bool Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
    // A different length would break the index arithmetic of GetPixel and SetPixel.
    if (rgba.size() != _pixels.size()) return false;
    _pixels = std::move(rgba);
    MarkChanged();
    return true;
}

} // namespace engine
