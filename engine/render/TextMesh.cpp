/*
 * Lays out text as glyph quads and caches the triangles together with the block's size. The layout
 * setters only mark the cache dirty; Size, Geometry and glyphCount rebuild it when first asked
 * after a change. Rebuild measures all lines before placing a glyph, because alignment and anchor
 * depend on the widest one. Enabled texts also stand in a shared list of raw pointers, so a text
 * must leave it before it is destroyed.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/Font.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<TextMesh*>& Registry() {
    static std::vector<TextMesh*> texts;
    return texts;
}

} // namespace

TextMesh::TextMesh() : _font(Font::Default()) { _text.reserve(RESERVED_TEXT); }

TextMesh::~TextMesh() {
    // Covers a text destroyed while still registered, which would otherwise leave a dangling
    // pointer in the list.
    if (_registered) std::erase(Registry(), this);
}

void TextMesh::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    _dirty = true;
}

void TextMesh::SetCharacterSize(float size) {
    _characterSize = size;
    _dirty = true;
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    _anchor = anchor;
    _dirty = true;
}

void TextMesh::SetAlignment(TextAlignment alignment) {
    _alignment = alignment;
    _dirty = true;
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    _dirty = true;
}

Vector2 TextMesh::Size() {
    if (_dirty) Rebuild();
    return _size;
}

const std::vector<float>& TextMesh::Geometry() {
    if (_dirty) Rebuild();
    return _geometry;
}

// Six vertices of four floats make 24 per glyph, so 48 floats count as 2. Characters without a
// quad, such as line breaks, are not counted.
int TextMesh::glyphCount() { return static_cast<int>(Geometry().size() / 24); }

void TextMesh::Rebuild() {
    // Cleared before the font check, so a text without a font settles on empty geometry and zero
    // size until a setter marks it dirty again.
    _dirty = false;
    _geometry.clear();
    _size = {};
    if (!_font) return;
    Font::DecodeUtf8(_text, _codes);
    // Line widths first, for alignment.
    std::vector<float> widths(1, 0.0f);
    // The list begins with one line, so empty text still has a width to take the maximum of. A
    // trailing '\n' adds a line of width 0.
    for (char32_t code : _codes) {
        if (code == U'\n') {
            widths.push_back(0.0f);
        } else {
            widths.back() += _font->Advance(code);
        }
    }
    const float width = *std::max_element(widths.begin(), widths.end());
    const float lines = static_cast<float>(widths.size());
    const float top = _font->ascent();
    // The first baseline is at y = 0 and y grows upwards. With ascent 0.9, descent 0.2, line
    // height 1.2 and two lines, the bottom is -1.4 and the block is 2.3 high.
    const float bottom = -(lines - 1.0f) * _font->lineHeight() - _font->descent();
    // Relies on TextAnchor listing three columns for each row: MiddleRight is 5, giving column 2
    // and row 1. Reordering the enum would break this.
    const int column = static_cast<int>(_anchor) % 3;
    const int row = static_cast<int>(_anchor) / 3;
    const float offsetX = column == 0 ? 0.0f : (column == 1 ? -width * 0.5f : -width);
    const float offsetY = row == 0 ? -top : (row == 1 ? -(top + bottom) * 0.5f : -bottom);
    _size = Vector2{width, top - bottom} * _characterSize;

    std::size_t line = 0;
    auto lineStart = [&](std::size_t index) {
        // In a block 10 wide, a line of 6 has 4 to spare: centred it starts 2 further right,
        // right-aligned 4.
        const float spare = width - widths[index];
        return offsetX + (_alignment == TextAlignment::Left ? 0.0f : (_alignment == TextAlignment::Center ? spare * 0.5f : spare));
    };
    float penX = lineStart(0);
    float baseline = offsetY;
    const float s = _characterSize;
    for (char32_t code : _codes) {
        if (code == U'\n') {
            ++line;
            penX = lineStart(line);
            baseline -= _font->lineHeight();
            continue;
        }
        GlyphQuad q;
        if (!_font->GlyphAt(code, penX, baseline, q)) continue;
        const float corners[6][4] = {{q.x0, q.y0, q.u0, q.v0}, {q.x0, q.y1, q.u0, q.v1}, {q.x1, q.y0, q.u1, q.v0},
                                     {q.x1, q.y0, q.u1, q.v0}, {q.x0, q.y1, q.u0, q.v1}, {q.x1, q.y1, q.u1, q.v1}};
        // Layout is done at size 1 and scaled only here, so the character size affects positions
        // but not texture coordinates.
        for (const auto& c : corners) _geometry.insert(_geometry.end(), {c[0] * s, c[1] * s, c[2], c[3]});
    }
}

const std::vector<TextMesh*>& TextMesh::ActiveTexts() { return Registry(); }

void TextMesh::OnEnable() {
    if (!_registered) Registry().push_back(this);
    _registered = true;
}

void TextMesh::OnDisable() {
    if (_registered) std::erase(Registry(), this);
    _registered = false;
}

} // namespace engine
