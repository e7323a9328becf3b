/*
 * Checks font baking and measuring, then the mesh a TextMesh lays out from the default font.
 * Measurements are compared with each other, not with fixed widths, so they do not depend on the
 * exact typeface.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FontTest, BakesAnAtlasAndMeasuresText) {
    const auto& font = Font::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->atlas().size(), static_cast<std::size_t>(Font::ATLAS_SIZE * Font::ATLAS_SIZE));
    EXPECT_GT(std::count_if(font->atlas().begin(), font->atlas().end(), [](std::uint8_t b) { return b > 128; }), 1000);
    EXPECT_GT(font->MeasureWidth("WWW"), font->MeasureWidth("iii"));
    // The width of a text with line breaks is that of its widest line, not the sum.
    EXPECT_FLOAT_EQ(font->MeasureWidth("ab\nabc"), font->MeasureWidth("abc"));
    EXPECT_FLOAT_EQ(font->Advance(U'\u4e2d'), font->Advance(U'?')); // outside the atlas: drawn as '?'
    EXPECT_EQ(Font::Load("/no/such/font.ttf"), nullptr);

    std::vector<char32_t> codes;
    // Sequences of one, two and three bytes, then 0xff, which can never occur in UTF-8 and so
    // becomes the replacement character U+FFFD.
    Font::DecodeUtf8("a\xc3\xa9\xe2\x82\xac\xff", codes);
    EXPECT_EQ(codes, (std::vector<char32_t>{U'a', U'\u00e9', U'\u20ac', 0xFFFD}));
}

TEST(TextMeshTest, LaysOutGlyphsAroundItsAnchorAndRebuildsOnChange) {
    TextMesh* text = GameObject::Create("label")->AddComponent<TextMesh>();
    text->SetText("Hi there");
    EXPECT_EQ(text->glyphCount(), 7); // the space has no ink
    const Vector2 size = text->Size();
    EXPECT_GT(size.x, size.y);
    // Middle centre: the glyphs straddle the origin.
    float minX = 1e9f, maxX = -1e9f;
    const auto& g = text->Geometry();
    // Each vertex takes four floats, with x first and y second.
    for (std::size_t i = 0; i < g.size(); i += 4) {
        minX = std::min(minX, g[i]);
        maxX = std::max(maxX, g[i]);
    }
    EXPECT_LT(minX, 0.0f);
    EXPECT_GT(maxX, 0.0f);
    EXPECT_NEAR(minX + maxX, 0.0f, 0.1f);
    text->SetAnchor(TextAnchor::UpperLeft);
    for (std::size_t i = 0; i < text->Geometry().size(); i += 4) {
        EXPECT_GE(text->Geometry()[i], -0.05f);
        // Anchored upper left, the text runs right and down from the origin, so y stays at or
        // below zero apart from a small slack.
        EXPECT_LE(text->Geometry()[i + 1], 0.05f);
    }
    text->SetCharacterSize(2.0f);
    EXPECT_NEAR(text->Size().x, size.x * 2.0f, 1e-3f);
    text->SetText("Two\nlines");
    EXPECT_GT(text->Size().y, size.y * 2.0f * 1.5f);
    World::Reset();
}
