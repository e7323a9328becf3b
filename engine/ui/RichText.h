#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One character of a parsed text with the look its tags gave it.
struct RichTextChar {
    char32_t code = 0;
    Color color;         // the tag's colour, else the base colour
    bool colored = false; // a colour tag applies
    float size = 0.0f;   // pixels
    bool bold = false;
    int link = -1;     // index into the parse's link ids, or -1
};

// The tags a Text understands: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, <size=N>
// (pixels), <b>, <link="id"> (or <link=id>), each closed by its </tag>; and the entities &lt;
// &gt; &amp;. A tag that is not one of these, or is malformed, is shown as the characters it is
// made of, so text from outside never breaks; names from outside go through Escape first so that
// they are drawn exactly as written.
class RichText {
public:
    // Fills `out` (cleared first) with the characters of `text`; with `rich` off every character
    // stands as written. `links` (cleared first) receives the link ids in order of appearance.
    static void Parse(std::string_view text, bool rich, const Color& baseColor, float baseSize, bool baseBold,
                      std::vector<RichTextChar>& out, std::vector<std::string>& links);
    // Turns '<', '>' and '&' into entities so that the text draws as written inside rich text.
    static std::string Escape(std::string_view plain);
    // The text without its tags, entities decoded (UTF-8).
    static std::string Strip(std::string_view rich);
    // Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (white, black, red, green, blue,
    // yellow, cyan, magenta, grey, gray, orange, purple); false for anything else.
    static bool ParseColor(std::string_view text, Color& color);
};

} // namespace engine
