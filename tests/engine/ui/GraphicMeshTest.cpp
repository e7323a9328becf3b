/*
 * Checks the meshes that text and image graphics build, and how rich-text tags turn into
 * characters. The parser cases stand alone, while the mesh cases share a fixture that puts one
 * graphic on a fresh canvas. A mesh case sets properties, calls RebuildMeshIfNeeded and then reads
 * mesh(), where four vertices in a row make one quad, so vertex counts and corner positions show
 * what would be drawn. Expected text sizes come from the text's own preferred size instead of
 * fixed numbers, so the checks do not hang on one font's metrics.
 */
#include "UiFixture.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::Color;
using engine::Image;
using engine::RichText;
using engine::RichTextChar;
using engine::Text;

namespace {

class GraphicMeshTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }

    template <typename T>
    T* MakeSized(float w, float h) {
        auto* graphic = Make<T>("Graphic", canvas->rectTransform());
        // The tests take this size as the graphic's width and height and expect its rectangle
        // centred on the origin: a 200 wide image runs from x = -100 to 100.
        graphic->rectTransform()->SetSizeDelta({w, h});
        return graphic;
    }

    // Sum of the quads' areas (triangles stored as quads count as triangles).
    static float Area(const std::vector<engine::UiVertex>& quads) {
        float area = 0.0f;
        // Adding to q instead of subtracting from the unsigned size keeps an empty mesh out of the
        // loop, so its area is 0. A trailing group of fewer than four vertices is ignored.
        for (std::size_t q = 0; q + 3 < quads.size(); q += 4) {
            auto tri = [](const engine::UiVertex& a, const engine::UiVertex& b, const engine::UiVertex& c) {
                return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            };
            // The quad is split along the diagonal from corner 0 to corner 2. A triangle stored
            // with a repeated corner adds nothing for its collapsed half, the absolute value makes
            // the winding irrelevant, and overlapping quads count twice.
            area += tri(quads[q], quads[q + 1], quads[q + 2]) + tri(quads[q], quads[q + 2], quads[q + 3]);
        }
        return area;
    }

    engine::Canvas* canvas = nullptr;
};

std::string Codes(const std::vector<RichTextChar>& chars) {
    std::string s;
    // Narrowing each code to one byte is enough here because the inputs of these tests are plain
    // ASCII.
    for (const RichTextChar& c : chars) s.push_back(static_cast<char>(c.code));
    return s;
}

// The table covers known tags, which vanish from the output, and text that merely resembles tags:
// an unknown tag, a bad colour, a stray close and an unfinished tag must come through character
// for character. In the bad colour case the closing tag stays visible too, since nothing was
// opened for it to close.
TEST(RichTextTest, TagsShapeTheCharactersAndAnythingElseIsShownAsWritten) {
    struct Case {
        const char* input;
        const char* shown;
    };
    const Case cases[] = {
        {"<b>Bold</b> plain", "Bold plain"},
        {"<color=#FF0000>red</color>", "red"},
        {"<size=30>big</size>", "big"},
        {"<link=\"shop\">open</link>", "open"},
        {"a < b > c", "a < b > c"},
        {"<i>not ours</i>", "<i>not ours</i>"},
        {"<color=nonsense>x</color>", "<color=nonsense>x</color>"},
        {"</b>stray close", "</b>stray close"},
        {"1 &lt; 2 &amp; 3", "1 < 2 & 3"},
        {"<size=12", "<size=12"},
    };
    // Both vectors are reused for every parse below without being cleared here, so the comparisons
    // also require Parse to replace earlier results instead of appending to them.
    std::vector<RichTextChar> chars;
    std::vector<std::string> links;
    for (const Case& c : cases) {
        RichText::Parse(c.input, true, Color::white(), 20.0f, false, chars, links);
        EXPECT_EQ(Codes(chars), c.shown) << c.input;
    }
    // Four characters remain, g, B, L and n, each with a different style. The final n stands after
    // all the closing tags, so it shows that colour, size and link fall back to their defaults.
    RichText::Parse("<color=#00FF0080>g</color><b><size=30>B</size></b><link=a>L</link>n", true, Color::white(), 20.0f, false, chars, links);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_TRUE(chars[0].colored);
    EXPECT_NEAR(chars[0].color.g, 1.0f, 1e-5f);
    // The last two hex digits are the alpha: 80 in hex is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(chars[0].color.a, 128 / 255.0f, 1e-5f);
    EXPECT_TRUE(chars[1].bold);
    EXPECT_EQ(chars[1].size, 30.0f);
    // A character stores the index of its target in links, and -1 when it belongs to no link.
    EXPECT_EQ(chars[2].link, 0);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], "a");
    EXPECT_FALSE(chars[3].colored);
    EXPECT_EQ(chars[3].size, 20.0f);
    EXPECT_EQ(chars[3].link, -1);
}

TEST(RichTextTest, NamesFromOutsideDrawAsWritten) {
    // The name mixes a complete tag pair, a bare ampersand and an opening tag that is never
    // closed, so escaping has to cover both the angle brackets and the ampersand to bring it back
    // unchanged.
    const std::string name = "<b>Bot</b> & <color=red>co";
    std::vector<RichTextChar> chars;
    std::vector<std::string> links;
    RichText::Parse(RichText::Escape(name), true, Color::white(), 20.0f, false, chars, links);
    EXPECT_EQ(Codes(chars), name);
    for (const RichTextChar& c : chars) EXPECT_FALSE(c.bold || c.colored);
    // With the second argument false the unescaped name goes in directly, and neither tags nor
    // entities may be interpreted.
    RichText::Parse(name, false, Color::white(), 20.0f, false, chars, links);
    EXPECT_EQ(Codes(chars), name) << "plain text mode";
    EXPECT_EQ(RichText::Strip("<b>a</b>&gt;b"), "a>b");
}

TEST_F(GraphicMeshTest, TextWrapsTruncatesAndAligns) {
    auto* text = MakeSized<Text>(1000, 1000);
    text->SetFontSize(20);
    text->SetText("Snake");
    // One word and one line are measured first and serve as units for the box sizes below.
    const float word = text->preferredWidth();
    const float line = text->preferredHeight();
    text->SetText("Snake Snake Snake");
    // Two words and the space between them fit in 2.5 word widths but three do not, and 3.5 lines
    // leave room for the second line, so nothing is cut.
    text->rectTransform()->SetSizeDelta({word * 2.5f, line * 3.5f});
    text->RebuildMeshIfNeeded();
    EXPECT_EQ(text->lineCount(), 2) << "two words fit a line";
    // Spaces produce no quads: three words of five letters give 15 quads, or 60 vertices.
    EXPECT_EQ(text->mesh().size(), 15u * 4u);

    text->rectTransform()->SetSizeDelta({word * 2.5f, line * 1.5f});
    text->RebuildMeshIfNeeded();
    EXPECT_EQ(text->lineCount(), 1) << "the second line does not fit and is left out";

    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    text->RebuildMeshIfNeeded();
    EXPECT_EQ(text->lineCount(), 1);
    // With wrapping off, all three words share the line and exceed the 2.5 word box, so the last
    // vertex lies beyond its right edge.
    EXPECT_GT(text->mesh().back().x, text->rectTransform()->rect().xMax()) << "one line running past the edge";

    text->SetText("Hi");
    text->rectTransform()->SetSizeDelta({300, 100});
    text->SetAlignment(engine::TextAnchor::UpperLeft);
    text->RebuildMeshIfNeeded();
    // Vertex 0 supplies the glyph's left edge and vertex 1 its top edge. Comparing the same
    // vertices after realigning gives the distance moved, free of the glyph's own bearings.
    const float leftX = text->mesh()[0].x;
    const float topY = text->mesh()[1].y;
    text->SetAlignment(engine::TextAnchor::LowerRight);
    text->RebuildMeshIfNeeded();
    // The text can travel by whatever space it leaves free: the box width minus the text width
    // sideways, and the box height minus one line downwards.
    EXPECT_NEAR(text->mesh()[0].x - leftX, 300 - text->preferredWidth(), 0.5f);
    EXPECT_NEAR(topY - text->mesh()[1].y, 100 - line, 0.5f);
}

TEST_F(GraphicMeshTest, TextReportsTheLinkUnderAPointAndBoldDoublesGlyphs) {
    auto* text = MakeSized<Text>(400, 50);
    text->SetFontSize(20);
    text->SetText("Read the <link=\"terms\">terms</link> now");
    text->RebuildMeshIfNeeded();
    // The text before the link is measured by itself to learn where the link starts. The full text
    // must then be set and rebuilt again before LinkAt is asked.
    text->SetText("Read the ");
    const float before = text->preferredWidth();
    text->SetText("Read the <link=\"terms\">terms</link> now");
    text->RebuildMeshIfNeeded();
    const engine::Rect r = text->rectTransform()->rect();
    // Five units past the measured start falls inside the linked word, and 10 below the top edge
    // falls inside the first line at font size 20. The second probe hits the unlinked start of the
    // same line.
    EXPECT_EQ(text->LinkAt({r.x + before + 5, r.yMax() - 10}), "terms");
    EXPECT_EQ(text->LinkAt({r.x + 5, r.yMax() - 10}), "");

    text->SetText("AB");
    text->RebuildMeshIfNeeded();
    const std::size_t plain = text->mesh().size();
    text->SetText("<b>AB</b>");
    text->RebuildMeshIfNeeded();
    // Bold draws each glyph twice, so a character count can't be derived from the mesh size
    // without knowing the style.
    EXPECT_EQ(text->mesh().size(), plain * 2);
}

TEST_F(GraphicMeshTest, SlicedImagesKeepTheirBorders) {
    auto texture = std::make_shared<engine::Texture2D>(32, 32, Color::white());
    // The four border values are 8 texels each on a 32 texel texture, leaving a 16 texel centre.
    auto sprite = engine::Sprite::Create(texture, {8, 8, 8, 8}, 100.0f);
    auto* image = MakeSized<Image>(200, 100);
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    image->RebuildMeshIfNeeded();
    // Three columns by three rows give nine quads.
    ASSERT_EQ(image->mesh().size(), 9u * 4u);
    // The lower-left corner quad is the border's size, its texture the sprite's corner.
    EXPECT_NEAR(image->mesh()[2].x - image->mesh()[0].x, 8, 1e-4f);
    // The border ends at 8 / 32 = 0.25 of the texture. Vertices 0 and 2 are opposite corners, so
    // their difference gives the quad's size.
    EXPECT_NEAR(image->mesh()[2].u, 0.25f, 1e-4f);
    EXPECT_NEAR(Area(image->mesh()), 200 * 100, 0.01f);
    // The smallest width that shows both borders whole is 8 + 8 = 16, whatever the current size of
    // the image.
    EXPECT_EQ(image->preferredWidth(), 16);

    image->SetFillCenter(false);
    image->RebuildMeshIfNeeded();
    EXPECT_EQ(image->mesh().size(), 8u * 4u);

    image->SetFillCenter(true);
    image->rectTransform()->SetSizeDelta({8, 100}); // narrower than both borders
    image->RebuildMeshIfNeeded();
    // Two borders of 8 need 16 units but have 8, so both are scaled by a half and come out 4 wide.
    EXPECT_NEAR(image->mesh()[2].x - image->mesh()[0].x, 4, 1e-4f) << "the borders shrink evenly";
}

TEST_F(GraphicMeshTest, FilledImagesShowTheirShare) {
    auto* image = MakeSized<Image>(200, 100);
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;
    };
    // The full image covers 200 * 100 = 20000, so each expected area is the fill amount times
    // that. For the radial quarter it is 0.25 * 20000 = 5000, and an amount of 0 must leave no
    // area at all.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, 5000},   {Image::FillMethod::Horizontal, 1, 0.5f, 10000},
        {Image::FillMethod::Vertical, 0, 0.1f, 2000},      {Image::FillMethod::Radial360, 0, 0.25f, 5000},
        {Image::FillMethod::Radial360, 2, 0.5f, 10000},    {Image::FillMethod::Radial360, 3, 1.0f, 20000},
        {Image::FillMethod::Radial360, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->RebuildMeshIfNeeded();
        EXPECT_NEAR(Area(image->mesh()), c.area, 1.0f) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    image->RebuildMeshIfNeeded();
    // The rectangle ends at x = 100 and a quarter of its width is 50, so a fill from the right
    // starts at 50. Area alone would not reveal a wrong side.
    EXPECT_NEAR(image->mesh()[0].x, 50, 1e-4f) << "filled from the right";
}

TEST_F(GraphicMeshTest, OutlineAddsFourCopiesBehindTheGraphic) {
    auto* image = MakeSized<Image>(10, 10);
    image->SetColor(Color::red());
    auto* outline = image->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectDistance({2, 2});
    outline->SetEffectColor({0, 0, 0, 1});
    image->RebuildMeshIfNeeded();
    // Four outline copies plus the image make five quads. The copies occupy vertices 0 to 15 and
    // the image starts at 16, which puts it on top because later quads are drawn over earlier
    // ones.
    ASSERT_EQ(image->mesh().size(), 20u);
    EXPECT_EQ(image->mesh()[0].color, Color(0, 0, 0, 1));
    EXPECT_EQ(image->mesh()[16].color, Color::red()) << "the graphic itself is drawn last";
    // The image's left edge is at -5, and the first copy is shifted by +2 along x.
    EXPECT_NEAR(image->mesh()[0].x, -5 + 2, 1e-4f);
}

} // namespace

// The extent of the drawn glyphs.
static engine::Rect InkBounds(const std::vector<engine::UiVertex>& quads) {
    // The bounds start inside out so that the first vertex replaces all four. An empty mesh would
    // leave them inverted, so callers need at least one quad.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::UiVertex& v : quads) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    return engine::Rect::MinMax(x0, y0, x1, y1);
}

TEST_F(GraphicMeshTest, ATextTooBigForItsBoxShrinksOrEndsInAnEllipsis) {
    auto* text = MakeSized<Text>(1000, 1000);
    text->SetFontSize(20);
    text->SetText("Snake");
    const float word = text->preferredWidth();
    const float line = text->preferredHeight();
    text->SetText("Snake Snake Snake");
    // The box holds one word across, not two, and one line down, not two, so the three words can't
    // fit at full size.
    text->rectTransform()->SetSizeDelta({word * 1.8f, line * 1.2f});
    const float unfitted = text->preferredWidth();

    struct Case {
        Text::FitMode mode;
        float minSize;
        std::size_t glyphs; // drawn
        bool inside;        // the ink stays in the box
        bool shrunk;
    };
    // A shrink limit of 19 still counts as shrunk, since 19 / 20 is below 1, though the text is
    // cut as well. Truncation and scaling are therefore checked separately.
    const Case cases[] = {
        {Text::FitMode::None, 10.0f, 5u, true, false},      // one word a line, and only the first line fits
        {Text::FitMode::Shrink, 4.0f, 15u, true, true},     // all three words, smaller
        {Text::FitMode::Shrink, 19.0f, 5u, true, true},     // not small enough: still cut
        {Text::FitMode::Ellipsis, 10.0f, 5u + 3u, true, false}, // "Snake..." (the second word does not fit beside the dots)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        text->SetFit(c.mode, c.minSize);
        text->RebuildMeshIfNeeded();
        EXPECT_EQ(text->mesh().size(), c.glyphs * 4u);
        const engine::Rect box = text->rectTransform()->rect();
        const engine::Rect ink = InkBounds(text->mesh());
        if (c.inside) {
            EXPECT_GE(ink.xMin(), box.xMin() - 0.5f);
            EXPECT_LE(ink.xMax(), box.xMax() + 0.5f);
        }
        EXPECT_EQ(text->fitScale() < 1.0f, c.shrunk);
        EXPECT_EQ(text->preferredWidth(), unfitted) << "the preferred size ignores the fit";
    }

    // A text that fits is drawn at its own size whatever the mode.
    text->SetText("Snake");
    // The single word fits the box, so the scale has to be exactly 1 and no dots may be added:
    // five quads, not eight.
    text->SetFit(Text::FitMode::Shrink, 4.0f);
    text->RebuildMeshIfNeeded();
    EXPECT_EQ(text->fitScale(), 1.0f);
    text->SetFit(Text::FitMode::Ellipsis);
    text->RebuildMeshIfNeeded();
    EXPECT_EQ(text->mesh().size(), 5u * 4u);

    // A name on one line that runs past the box is cut and ends in the dots, inside the box.
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    // Without spaces there is no place to wrap. Fewer than 15 quads, dots included, proves that
    // letters were dropped.
    text->SetText("Snakesnakesnake");
    text->RebuildMeshIfNeeded();
    EXPECT_LT(text->mesh().size(), 15u * 4u);
    EXPECT_LE(InkBounds(text->mesh()).xMax(), text->rectTransform()->rect().xMax() + 0.5f);
}
