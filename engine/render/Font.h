#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/RenderResource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One glyph's quad, in em units (1 = the font's size) relative to the pen on the baseline, and
// its corners in the atlas (0..1).
struct GlyphQuad {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f; // y grows upwards
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
};

// A TrueType font baked into a single-channel glyph atlas (Latin-1: codes 32 to 255) with
// stb_truetype. Text is laid out in em units; characters the atlas lacks draw as '?'. The atlas
// lives in memory headless too (measuring text works everywhere); the renderer uploads it.
class Font : public RenderResource {
public:
    static constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int ATLAS_SIZE = 512;
    static constexpr float BAKE_PIXEL_HEIGHT = 48.0f;
    static constexpr int FIRST_CODE = 32;
    static constexpr int CODE_COUNT = 224;

    // Loads the font file and bakes the atlas; null (logged) when the file is missing or unreadable.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans, loaded once; null (logged once) when it cannot be read.
    static const std::shared_ptr<Font>& Default();

    // The horizontal advance of a character in em units (0 for a line feed).
    float Advance(char32_t code) const;
    // The width of the widest line of `utf8` in em units.
    float MeasureWidth(std::string_view utf8) const;
    // The quad of a character with the pen at (x, baseline y); false for characters with no ink
    // (spaces). Advances x.
    bool GlyphAt(char32_t code, float& x, float y, GlyphQuad& quad) const;
    // Distance from the baseline to the top of the tallest letters, and below it, in em units.
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }
    // The distance between baselines in em units.
    float lineHeight() const { return _lineHeight; }

    // The atlas, ATLAS_SIZE x ATLAS_SIZE bytes of coverage, top row first.
    const std::vector<std::uint8_t>& atlas() const { return _atlas; }

    // Decodes UTF-8 to code points (malformed bytes become U+FFFD).
    static void DecodeUtf8(std::string_view utf8, std::vector<char32_t>& out);

private:
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;     // atlas pixels
        float xoff = 0, yoff = 0, xoff2 = 0, yoff2 = 0; // pixels from the pen, y down
        float advance = 0;                         // pixels
    };
    const Glyph& GlyphFor(char32_t code) const;

    std::vector<std::uint8_t> _atlas;
    std::array<Glyph, CODE_COUNT> _glyphs{};
    float _ascent = 0.8f;
    float _descent = 0.2f;
    float _lineHeight = 1.2f;
};

} // namespace engine
