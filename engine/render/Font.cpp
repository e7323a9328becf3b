// Kept private to this file: the debug overlay's library calls the system stb_truetype together with
// the system rectangle packer, and must not be handed this copy, which packs on its own.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/render/Font.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

// Bakes each glyph once at BAKE_PIXEL_HEIGHT and keeps only the atlas and the metrics. The stb
// structures point into the file's bytes, so `data` has to outlive them, and nothing from them is
// stored in the Font.
std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("[Font] cannot open '{}'; text will not be drawn", path);
        return nullptr;
    }
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    stbtt_fontinfo info;
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Log::Error("[Font] '{}' is not a TrueType font; text will not be drawn", path);
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->_atlas.assign(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0);
    stbtt_pack_context pack;
    // Stride 0 means tightly packed rows, and the padding of 2 keeps neighbouring glyphs from
    // bleeding into each other when the atlas is filtered.
    if (!stbtt_PackBegin(&pack, font->_atlas.data(), ATLAS_SIZE, ATLAS_SIZE, 0, 2, nullptr)) {
        Log::Error("[Font] could not start packing '{}'", path);
        return nullptr;
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    std::array<stbtt_packedchar, CODE_COUNT> packed{};
    const int ok = stbtt_PackFontRange(&pack, data.data(), 0, BAKE_PIXEL_HEIGHT, FIRST_CODE, CODE_COUNT, packed.data());
    stbtt_PackEnd(&pack);
    // Not fatal: a glyph that found no room keeps its zeroed entry, so it has no ink and no
    // advance, while the rest of the font still works.
    if (!ok) Log::Warning("[Font] '{}': not every glyph fitted the atlas", path);
    for (int i = 0; i < CODE_COUNT; ++i) {
        const stbtt_packedchar& p = packed[static_cast<std::size_t>(i)];
        font->_glyphs[static_cast<std::size_t>(i)] = {static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1),
                                                      static_cast<float>(p.y1), p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance};
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // stb's scale turns font units into baked pixels; dividing by the bake height turns that into
    // em units. With an ascent of 1900 and a descent of -500, the scale is 48 / 2400 / 48 = 1 /
    // 2400, so _ascent is about 0.79 and _descent, stored as a positive number, about 0.21.
    const float scale = stbtt_ScaleForPixelHeight(&info, BAKE_PIXEL_HEIGHT) / BAKE_PIXEL_HEIGHT;
    font->_ascent = static_cast<float>(ascent) * scale;
    font->_descent = static_cast<float>(-descent) * scale;
    font->_lineHeight = static_cast<float>(ascent - descent + lineGap) * scale;
    return font;
}

// A failed load is remembered as well: the null stays for the rest of the run and the file is not
// tried again.
const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = Load(DEFAULT_FONT_PATH);
    return font;
}

// The fallback '?' is code 63, index 31, which lies inside the table, so the lookup cannot go out
// of bounds.
const Font::Glyph& Font::GlyphFor(char32_t code) const {
    if (code < static_cast<char32_t>(FIRST_CODE) || code >= static_cast<char32_t>(FIRST_CODE + CODE_COUNT)) code = U'?';
    return _glyphs[static_cast<std::size_t>(code - FIRST_CODE)];
}

float Font::Advance(char32_t code) const {
    if (code == U'\n') return 0.0f;
    return GlyphFor(code).advance / BAKE_PIXEL_HEIGHT;
}

float Font::MeasureWidth(std::string_view utf8) const {
    std::vector<char32_t> codes;
    DecodeUtf8(utf8, codes);
    float widest = 0.0f;
    float line = 0.0f;
    for (char32_t code : codes) {
        if (code == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            continue;
        }
        line += Advance(code);
    }
    // The last line has no line feed to close it, so it is compared here; empty text gives 0.
    return std::max(widest, line);
}

// The pen moves even when there is no ink, and `quad` is then left untouched. A line feed gets no
// special treatment here and would come out as '?', so callers must break lines themselves.
bool Font::GlyphAt(char32_t code, float& x, float y, GlyphQuad& quad) const {
    const Glyph& g = GlyphFor(code);
    const float em = 1.0f / BAKE_PIXEL_HEIGHT;
    const bool ink = g.x1 > g.x0 && g.y1 > g.y0;
    if (ink) {
        quad.x0 = x + g.xoff * em;
        quad.x1 = x + g.xoff2 * em;
        // stb measures y downwards from the baseline, hence the subtraction and the swapped
        // offsets. A glyph with yoff -36 and yoff2 0 on baseline 0 spans y 0 to 36 / 48 = 0.75.
        quad.y0 = y - g.yoff2 * em; // bottom
        quad.y1 = y - g.yoff * em;  // top
        const float size = static_cast<float>(ATLAS_SIZE);
        quad.u0 = g.x0 / size;
        quad.u1 = g.x1 / size;
        quad.v0 = g.y1 / size; // bottom row of the glyph in the atlas
        quad.v1 = g.y0 / size;
    }
    x += g.advance * em;
    return ink;
}

// The lead byte gives the sequence length and the top bits, and each continuation byte adds six
// more. For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9. Earlier contents of `out` are dropped.
void Font::DecodeUtf8(std::string_view utf8, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t code = 0;
        if (byte < 0x80) {
            length = 1;
            code = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            code = byte & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Checked before the loop so that a sequence cut off by the end of the text is never read
        // past it.
        bool valid = i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // Skips just the lead byte, so a good character right after a broken sequence
            // survives: E2 41 decodes to U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
}

} // namespace engine
