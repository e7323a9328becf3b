#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

// Text drawn from the font's glyph atlas (DejaVu Sans by default) inside its rectangle:
// - fontSize in canvas units, lineSpacing as a multiple of the font's line height;
// - alignment of the lines in the rectangle;
// - horizontal overflow Wrap breaks lines at spaces (a word longer than the line breaks anywhere)
//   or Overflow runs past the edge; vertical overflow Truncate leaves out the lines that do not
//   fit wholly, Overflow draws them;
// - with supportRichText the tags of RichText (colour, size, bold, links); otherwise the text is
//   drawn exactly as written (use that, or RichText::Escape, for names from outside).
// - fit Shrink draws a text that does not fit its rectangle smaller, down to minFontSize (a word
//   is never broken to make it fit); fit Ellipsis cuts the last line that fits and ends it with
//   "..." (used for names from outside). Neither changes the preferred sizes.
// Bold is drawn by doubling each glyph a little to the right. Its preferred width is the width of
// the unwrapped text; its preferred height the height of the text wrapped at the rect's width.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };
    enum class FontStyle { Normal, Bold };
    enum class FitMode { None, Shrink, Ellipsis };

    Text();

    const std::string& text() const { return _text; }
    // A new text builds the quads again; the layouts above are asked to rebuild only when the
    // object's layout sizes changed with it. The same text does nothing; a new one is copied into
    // the kept string, so a text no longer than one seen before allocates nothing.
    void SetText(std::string_view text);
    const std::shared_ptr<Font>& font() const { return _font; }
    // Null restores the default font.
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return _fontSize; }
    // At least 1.
    void SetFontSize(float size);
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    FitMode fitMode() const { return _fitMode; }
    float minFontSize() const { return _minFontSize; }
    // How a text too big for its rectangle is drawn; `minFontSize` bounds Shrink (at least 1).
    void SetFit(FitMode mode, float minFontSize = 10.0f);
    // The scale of the last mesh build: below 1 when Shrink made the text smaller.
    float fitScale() const { return _fitScale; }
    bool supportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool rich);

    // Lines drawn by the last mesh build.
    int lineCount() const { return _lineCount; }
    // Characters drawn (or measured) by the last build, tags excluded.
    const std::vector<RichTextChar>& characters() const { return _chars; }
    // The id of the link under a point of the rect's local space, or empty.
    std::string LinkAt(const Vector2& localPoint) const;
    const std::vector<std::string>& links() const { return _links; }

    const Font* glyphFont() const override { return _font.get(); }
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(std::vector<UiVertex>& quads, const Rect& rect) override;
    bool UsesCoverage() const override { return true; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0; // exclusive, trailing space left out
        float width = 0.0f;
        float height = 0.0f;
        float ascent = 0.0f;
    };
    struct LinkBox {
        int link = -1;
        Rect box;
    };
    void Parse() const;
    // Breaks the parsed characters into lines no wider than `width` (no limit when below 0).
    void BreakLines(float width) const;
    float Advance(const RichTextChar& c) const;
    void Changed();
    // The lines shown in `rect` with the scale `_fitScale`, and the height they use.
    std::size_t ShownLines(const Rect& rect, float& used) const;
    bool Fits(const Rect& rect) const;
    void ChooseFitScale(const Rect& rect);
    // Cuts the last shown line so that it and an ellipsis fit the width; false when nothing is cut.
    bool CutForEllipsis(std::size_t shown, const Rect& rect);

    std::string _text;
    std::shared_ptr<Font> _font;
    float _fontSize = 14.0f;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _supportRichText = true;
    FitMode _fitMode = FitMode::None;
    float _minFontSize = 10.0f;
    mutable float _fitScale = 1.0f;
    mutable bool _brokeWord = false;

    mutable bool _parsed = false;
    // Preferred sizes of the parsed text: the width, and the height at the width it was asked for.
    mutable bool _hasPreferredWidth = false;
    mutable float _preferredWidth = 0.0f;
    mutable bool _hasPreferredHeight = false;
    mutable float _preferredHeightWidth = 0.0f;
    mutable float _preferredHeight = 0.0f;
    mutable std::vector<RichTextChar> _chars;
    mutable std::vector<std::string> _links;
    mutable std::vector<Line> _lines;
    std::vector<LinkBox> _linkBoxes;
    int _lineCount = 0;
};

} // namespace engine
