/*
 * Turns a string into glyph quads in stages: the text is parsed into styled characters, these are
 * broken into lines, and the lines are placed and drawn. Parsing and the preferred sizes are
 * cached and filled on demand from const getters, so the working state is mutable. Measuring and
 * drawing share one list of lines and one scale, and each sets the scale before breaking lines
 * because character widths depend on it. Measuring uses scale 1, while drawing may settle on a
 * smaller one.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Serves both as the shift of the second quad and as extra advance, so bold glyphs keep their
// distance: 2 units at size 50.
constexpr float BOLD_OFFSET = 0.04f; // of the font size
constexpr const char32_t* ELLIPSIS = U"...";
constexpr float SHRINK_STEP = 0.96f;

} // namespace

Text::Text() : _font(Font::Default()) { _color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

// For changes that can alter the characters or the preferred sizes. Alignment and fit affect
// neither, so their setters only ask for new vertices.
void Text::Changed() {
    _parsed = false;
    _hasPreferredWidth = false;
    _hasPreferredHeight = false;
    SetAllDirty();
}

namespace {

// Minimum, preferred and flexible size, in that order, for axis 0 and then axis 1.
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

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    RectTransform* rect = isActiveAndEnabled() ? rectTransform() : nullptr;
    if (!rect) {
        _text.assign(text);
        Changed();
        return;
    }
    // Has to be measured before the assignment, since the preferred sizes are computed from the
    // current text.
    const LayoutSizes before = SizesOf(*rect);
    _text.assign(text);
    // The caches must be dropped before the second measurement, or it would return the old sizes
    // and a needed layout rebuild would be missed.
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

void Text::SetFit(FitMode mode, float minFontSize) {
    _fitMode = mode;
    _minFontSize = std::max(minFontSize, 1.0f);
    SetVerticesDirty();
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

// Depends on the current fit scale. A bold character of size 20 at scale 0.5, with a font advance
// of 0.6, takes 6 + 0.4 = 6.4 units.
float Text::Advance(const RichTextChar& c) const {
    if (!_font) return 0.0f;
    const float size = c.size * _fitScale;
    return _font->Advance(c.code) * size + (c.bold ? size * BOLD_OFFSET : 0.0f);
}

// Fills each line greedily and goes back to the last space when a character does not fit. With
// width 50 and 10 units per character, "ab cdef" overflows at "e": the first line becomes "ab"
// with width 20, "cd" is measured again as 20, and the second line ends as "cdef" with width 40.
void Text::BreakLines(float width) const {
    _lines.clear();
    _brokeWord = false;
    const std::size_t n = _chars.size();
    std::size_t start = 0;
    // The value n means that the current line has no space to break at.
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
        // Requiring i > start gives every wrapped line at least one character, so a very narrow
        // width still makes progress. A space never causes a break and may hang past the edge. The
        // small tolerance absorbs rounding.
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
                _brokeWord = true;
            }
            lastSpace = n;
        }
        if (c.code == U' ') {
            lastSpace = i;
            widthAtSpace = x;
        }
        x += advance;
    }
    // Runs even when nothing is left, so an empty text, or one ending in a newline, still has a
    // last line with a height.
    push(start, n, x);
    const float lineHeight = _font ? _font->lineHeight() : 1.2f;
    const float ascent = _font ? _font->ascent() : 0.8f;
    for (Line& line : _lines) {
        // A line without characters takes the component's font size; otherwise the largest
        // character sets the height.
        float size = line.begin < line.end ? 0.0f : _fontSize;
        for (std::size_t k = line.begin; k < line.end; ++k) size = std::max(size, _chars[k].size);
        size *= _fitScale;
        line.height = size * lineHeight * _lineSpacing;
        line.ascent = size * ascent;
    }
}

float Text::preferredWidth() const {
    if (_hasPreferredWidth) return _preferredWidth;
    Parse();
    // Overwrites the shared scale and lines, which OnPopulateMesh sets again before it draws.
    _fitScale = 1.0f;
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
    // The cached height holds only for the width it was wrapped at, so a resized rectangle is
    // measured again.
    if (_hasPreferredHeight && _preferredHeightWidth == width) return _preferredHeight;
    Parse();
    _fitScale = 1.0f;
    BreakLines(width);
    float height = 0.0f;
    for (const Line& line : _lines) height += line.height;
    _preferredHeight = height;
    _preferredHeightWidth = width;
    _hasPreferredHeight = true;
    return height;
}

// Chooses the scale, breaks the lines, decides how many to show and then walks them from the top
// down, adding quads and link boxes as the pen advances.
void Text::OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) {
    _linkBoxes.clear();
    _lineCount = 0;
    Parse();
    if (!_font || _chars.empty()) return;
    _fitScale = 1.0f;
    if (_fitMode == FitMode::Shrink) ChooseFitScale(rect);
    BreakLines(_horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : -1.0f);
    float used = 0.0f;
    std::size_t shown = ShownLines(rect, used);
    bool ellipsis = false;
    if (_fitMode == FitMode::Ellipsis && !Fits(rect)) {
        // At least one line is shown, cut.
        if (shown == 0 && !_lines.empty()) {
            shown = 1;
            used = _lines[0].height;
        }
        ellipsis = CutForEllipsis(shown, rect);
    }
    _lineCount = static_cast<int>(shown);
    // Y points up, so the top edge drops by a share of the spare height: 100 high with 40 used and
    // a fraction of 0.5 starts 30 below the upper edge.
    float top = rect.yMax() - (rect.height - used) * VerticalFractionFromTop(_alignment);
    for (std::size_t l = 0; l < shown; ++l) {
        const Line& line = _lines[l];
        // Spacing beyond the font's own is split evenly above and below the line: a height of 24
        // at spacing 1.2 holds 4 extra, which lowers the baseline by 2.
        const float baseline = top - line.ascent - (line.height - line.height / _lineSpacing) * 0.5f;
        float pen = rect.xMin() + (rect.width - line.width) * HorizontalFraction(_alignment);
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const RichTextChar& c = _chars[k];
            const float penStart = pen;
            float em = 0.0f;
            GlyphQuad q;
            const bool ink = _font->GlyphAt(c.code, em, 0.0f, q);
            // A tag's colour is multiplied by the component's alpha, so fading the component fades
            // coloured words too.
            Color color = c.colored ? Color(c.color.r, c.color.g, c.color.b, c.color.a * _color.a) : _color;
            if (ink) {
                const float size = c.size * _fitScale;
                const Vector2 min{penStart + q.x0 * size, baseline + q.y0 * size};
                const Vector2 max{penStart + q.x1 * size, baseline + q.y1 * size};
                AddQuad(quads, min, max, {q.u0, q.v0}, {q.u1, q.v1}, color);
                if (c.bold) {
                    const Vector2 shift{size * BOLD_OFFSET, 0.0f};
                    AddQuad(quads, min + shift, max + shift, {q.u0, q.v0}, {q.u1, q.v1}, color);
                }
            }
            pen += Advance(c);
            // The dots follow the last character kept and copy its size, weight and colour.
            // Advancing the pen over them makes a link box at the end cover them as well.
            if (ellipsis && k + 1 == line.end && l + 1 == shown) {
                for (const char32_t* dot = ELLIPSIS; *dot; ++dot) {
                    RichTextChar period = c;
                    period.code = *dot;
                    em = 0.0f;
                    if (_font->GlyphAt(period.code, em, 0.0f, q)) {
                        const float size = c.size * _fitScale;
                        AddQuad(quads, {pen + q.x0 * size, baseline + q.y0 * size}, {pen + q.x1 * size, baseline + q.y1 * size}, {q.u0, q.v0}, {q.u1, q.v1}, color);
                    }
                    pen += Advance(period);
                }
            }
            if (c.link >= 0) {
                const Rect box = Rect::MinMax(penStart, top - line.height, pen, top);
                // Neighbouring characters of one link on the same line share a box; a link that
                // wraps gets a new box on each line because the top differs.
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

std::size_t Text::ShownLines(const Rect& rect, float& used) const {
    used = 0.0f;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (_verticalOverflow == VerticalWrapMode::Truncate && used + _lines[i].height > rect.height + 0.001f) return i;
        used += _lines[i].height;
    }
    return _lines.size();
}

// Width counts in both horizontal modes, while height counts only when lines would be truncated.
bool Text::Fits(const Rect& rect) const {
    float height = 0.0f;
    for (const Line& line : _lines) {
        if (line.width > rect.width + 0.001f) return false;
        height += line.height;
    }
    // A shrunk text keeps its words whole; a cut one may break a long word.
    const bool tallEnough = _verticalOverflow == VerticalWrapMode::Overflow || height <= rect.height + 0.001f;
    return tallEnough && !(_brokeWord && _fitMode == FitMode::Shrink);
}

// Tries 1, 0.96, 0.9216 and so on, breaking the lines anew each time because the breaks move with
// the scale. Font size 14 with a minimum of 10 stops at about 0.714 at the latest, even if the
// text still does not fit.
void Text::ChooseFitScale(const Rect& rect) {
    const float wrapWidth = _horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : -1.0f;
    // The cap at 1 keeps a minimum above the font size from enlarging the text.
    const float smallest = std::min(1.0f, _minFontSize / _fontSize);
    for (float scale = 1.0f;; scale *= SHRINK_STEP) {
        _fitScale = std::max(scale, smallest);
        BreakLines(wrapWidth);
        if (Fits(rect) || _fitScale <= smallest) return;
    }
}

bool Text::CutForEllipsis(std::size_t shown, const Rect& rect) {
    if (shown == 0 || shown > _lines.size()) return false;
    Line& line = _lines[shown - 1];
    RichTextChar period = line.end > line.begin ? _chars[line.end - 1] : RichTextChar{};
    if (line.end == line.begin) period.size = _fontSize;
    float dots = 0.0f;
    for (const char32_t* dot = ELLIPSIS; *dot; ++dot) {
        period.code = *dot;
        dots += Advance(period);
    }
    // Drops characters until the dots fit, and trailing spaces so that the dots touch a word. With
    // 10 units per character, a line of 95 and dots of 9 in a width of 100 loses one character and
    // ends at 85 + 9 = 94.
    while (line.end > line.begin && (line.width + dots > rect.width + 0.001f || _chars[line.end - 1].code == U' ')) {
        --line.end;
        line.width -= Advance(_chars[line.end]);
    }
    if (line.end == line.begin) return false;
    // Counting the dots in the width keeps centred and right-aligned lines in place.
    line.width += dots;
    return true;
}

std::string Text::LinkAt(const Vector2& localPoint) const {
    for (const LinkBox& box : _linkBoxes) {
        // The boxes date from the last mesh build, while measuring may already have parsed a new
        // text with fewer links, hence the index check.
        if (box.box.Contains(localPoint) && box.link >= 0 && static_cast<std::size_t>(box.link) < _links.size()) {
            return _links[static_cast<std::size_t>(box.link)];
        }
    }
    return {};
}

} // namespace engine
