#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

// Text drawn in the world on its object's x-y plane (readable from a camera looking down +z at
// it), one em `characterSize` world units tall, placed around the object by its anchor. Lines
// break at '\n'. The glyph quads are remade only when the text or its layout changes.
class TextMesh : public Component {
public:
    static constexpr std::size_t RESERVED_TEXT = 31;

    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return _text; }
    // Copies into the text kept, whose room (at least RESERVED_TEXT characters) stays: relabelling
    // a pooled object with a label of that length allocates nothing.
    void SetText(std::string_view text);
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float size);
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor);
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);
    // The font (DejaVu Sans unless set); null when no font could be loaded (nothing is drawn).
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);

    // The laid-out block's size in local units (width, height).
    Vector2 Size();
    // Triangles of the glyph quads in local units: x, y, u, v per vertex, six vertices per glyph.
    const std::vector<float>& Geometry();
    int glyphCount();

    // Every active and enabled text (any order).
    static const std::vector<TextMesh*>& ActiveTexts();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void Rebuild();

    std::string _text;
    float _characterSize = 1.0f;
    Color _color = Color::white();
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    TextAlignment _alignment = TextAlignment::Center;
    std::shared_ptr<Font> _font;
    std::vector<float> _geometry;
    std::vector<char32_t> _codes;
    Vector2 _size;
    bool _dirty = true;
    bool _registered = false;
};

} // namespace engine
