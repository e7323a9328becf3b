#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An RGBA image in memory (8 bits a channel, top row first) that the renderer uploads on first
// use and again after every change. Headless it is only memory: sprites load and measure the same.
class Texture2D : public RenderResource {
public:
    // A width x height image filled with one colour; sizes below 1 become 1.
    Texture2D(int width, int height, const Color& fill = Color::clear());

    // Decodes a PNG (or any format stb_image reads); null (logged) when the file is missing or unreadable.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // A shared 1x1 opaque white texture: what untextured interface graphics draw with.
    static const std::shared_ptr<Texture2D>& White();

    int width() const { return _width; }
    int height() const { return _height; }
    // width * height * 4 bytes, top row first.
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    // The pixel at (x, y) counted from the top-left; clear outside the image.
    Color GetPixel(int x, int y) const;
    // Writes one pixel (ignored outside the image); call Apply once after a run of writes.
    void SetPixel(int x, int y, const Color& color);
    // Replaces every pixel; false (nothing changed) when the size does not match.
    bool SetPixels(std::vector<std::uint8_t> rgba);
    // Tells the renderer that the pixels changed.
    void Apply() { MarkChanged(); }

private:
    int _width = 1;
    int _height = 1;
    std::vector<std::uint8_t> _pixels;
};

} // namespace engine
