#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float BOLD_OFFSET = 0.04f; // of the font size

} // namespace

Text::Text() : _font(Font::Default()) { _color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

void Text::Changed() {
    _parsed = false;
    _hasPreferredWidth = false;
    _hasPreferredHeight = false;
    SetAllDirty();
}

namespace {

struct LayoutSizes {
    float values[6] = {};
    bool operator==(const LayoutSizes&) const = default;
};

LayoutSizes SizesOf(const RectTransform& rect) {
    LayoutSizes sizes;
    for (int axis = 0; axis < 2; ++axis) {
        sizes.values[axis * 3] = LayoutUtility::GetMinSize(rect, axis);
        sizes.values[axis * 3 + 1] = LayoutUtility::GetPreferredSize(rect, axis);
        sizes.values[axis * 3 + 2] = LayoutUtility::GetFlexibleSize(rect, axis);
    }
    return sizes;
}

} // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    RectTransform* rect = isActiveAndEnabled() ? rectTransform() : nullptr;
    if (!rect) {
        _text = std::move(text);
        Changed();
        return;
    }
    const LayoutSizes before = SizesOf(*rect);
    _text = std::move(text);
    _parsed = false;
    _hasPreferredWidth = false;
    _hasPreferredHeight = false;
    SetVerticesDirty();
    if (!(SizesOf(*rect) == before)) SetLayoutDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    _font = font ? std::move(font) : Font::Default();
    Changed();
}

void Text::SetFontSize(float size) {
    _fontSize = std::max(size, 1.0f);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    _fontStyle = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    _horizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    _verticalOverflow = mode;
    Changed();
}

void Text::SetSupportRichText(bool rich) {
    _supportRichText = rich;
    Changed();
}

void Text::Parse() const {
    if (_parsed) return;
    // Colours are applied when the mesh is built (the text's colour may change on its own).
    RichText::Parse(_text, _supportRichText, Color::white(), _fontSize, _fontStyle == FontStyle::Bold, _chars, _links);
    _parsed = true;
}

float Text::Advance(const RichTextChar& c) const {
    if (!_font) return 0.0f;
    return _font->Advance(c.code) * c.size + (c.bold ? c.size * BOLD_OFFSET : 0.0f);
}

void Text::BreakLines(float width) const {
    _lines.clear();
    const std::size_t n = _chars.size();
    std::size_t start = 0;
    std::size_t lastSpace = n;
    float widthAtSpace = 0.0f;
    float x = 0.0f;
    auto push = [this](std::size_t begin, std::size_t end, float lineWidth) {
        Line line;
        line.begin = begin;
        line.end = end;
        line.width = lineWidth;
        _lines.push_back(line);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const RichTextChar& c = _chars[i];
        if (c.code == U'\n') {
            push(start, i, x);
            start = i + 1;
            x = 0.0f;
            lastSpace = n;
            continue;
        }
        const float advance = Advance(c);
        if (width >= 0.0f && x + advance > width + 0.001f && i > start && c.code != U' ') {
            if (lastSpace != n) {
                push(start, lastSpace, widthAtSpace);
                start = lastSpace + 1;
                x = 0.0f;
                for (std::size_t k = start; k < i; ++k) x += Advance(_chars[k]);
            } else {
                push(start, i, x);
                start = i;
                x = 0.0f;
            }
            lastSpace = n;
        }
        if (c.code == U' ') {
            lastSpace = i;
            widthAtSpace = x;
        }
        x += advance;
    }
    push(start, n, x);
    const float lineHeight = _font ? _font->lineHeight() : 1.2f;
    const float ascent = _font ? _font->ascent() : 0.8f;
    for (Line& line : _lines) {
        float size = line.begin < line.end ? 0.0f : _fontSize;
        for (std::size_t k = line.begin; k < line.end; ++k) size = std::max(size, _chars[k].size);
        line.height = size * lineHeight * _lineSpacing;
        line.ascent = size * ascent;
    }
}

float Text::preferredWidth() const {
    if (_hasPreferredWidth) return _preferredWidth;
    Parse();
    BreakLines(-1.0f);
    float width = 0.0f;
    for (const Line& line : _lines) width = std::max(width, line.width);
    _preferredWidth = width;
    _hasPreferredWidth = true;
    return width;
}

float Text::preferredHeight() const {
    const RectTransform* rect = rectTransform();
    const float width = _horizontalOverflow == HorizontalWrapMode::Wrap && rect ? rect->rect().width : -1.0f;
    if (_hasPreferredHeight && _preferredHeightWidth == width) return _preferredHeight;
    Parse();
    BreakLines(width);
    float height = 0.0f;
    for (const Line& line : _lines) height += line.height;
    _preferredHeight = height;
    _preferredHeightWidth = width;
    _hasPreferredHeight = true;
    return height;
}

void Text::OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) {
    _linkBoxes.clear();
    _lineCount = 0;
    Parse();
    if (!_font || _chars.empty()) return;
    BreakLines(_horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : -1.0f);
    std::size_t shown = _lines.size();
    float used = 0.0f;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (_verticalOverflow == VerticalWrapMode::Truncate && used + _lines[i].height > rect.height + 0.001f) {
            shown = i;
            break;
        }
        used += _lines[i].height;
    }
    _lineCount = static_cast<int>(shown);
    float top = rect.yMax() - (rect.height - used) * VerticalFractionFromTop(_alignment);
    for (std::size_t l = 0; l < shown; ++l) {
        const Line& line = _lines[l];
        const float baseline = top - line.ascent - (line.height - line.height / _lineSpacing) * 0.5f;
        float pen = rect.xMin() + (rect.width - line.width) * HorizontalFraction(_alignment);
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const RichTextChar& c = _chars[k];
            const float penStart = pen;
            float em = 0.0f;
            GlyphQuad q;
            const bool ink = _font->GlyphAt(c.code, em, 0.0f, q);
            Color color = c.colored ? Color(c.color.r, c.color.g, c.color.b, c.color.a * _color.a) : _color;
            if (ink) {
                const Vector2 min{penStart + q.x0 * c.size, baseline + q.y0 * c.size};
                const Vector2 max{penStart + q.x1 * c.size, baseline + q.y1 * c.size};
                AddQuad(quads, min, max, {q.u0, q.v0}, {q.u1, q.v1}, color);
                if (c.bold) {
                    const Vector2 shift{c.size * BOLD_OFFSET, 0.0f};
                    AddQuad(quads, min + shift, max + shift, {q.u0, q.v0}, {q.u1, q.v1}, color);
                }
            }
            pen += Advance(c);
            if (c.link >= 0) {
                const Rect box = Rect::MinMax(penStart, top - line.height, pen, top);
                if (!_linkBoxes.empty() && _linkBoxes.back().link == c.link && _linkBoxes.back().box.yMax() == box.yMax()) {
                    _linkBoxes.back().box = Rect::MinMax(_linkBoxes.back().box.xMin(), box.yMin(), box.xMax(), box.yMax());
                } else {
                    _linkBoxes.push_back({c.link, box});
                }
            }
        }
        top -= line.height;
    }
}

std::string Text::LinkAt(const Vector2& localPoint) const {
    for (const LinkBox& box : _linkBoxes) {
        if (box.box.Contains(localPoint) && box.link >= 0 && static_cast<std::size_t>(box.link) < _links.size()) {
            return _links[static_cast<std::size_t>(box.link)];
        }
    }
    return {};
}

} // namespace engine
