/*
 * Turns tagged text into a flat list of characters that each carry their own look, so whoever
 * draws them needs no knowledge of tags. Parse decodes the UTF-8 input to code points and walks
 * them once, keeping a stack of open colours, a stack of open sizes, a bold count and the current
 * link. A tag it cannot accept gives out its '<' as a plain character, and the walk goes on right
 * behind it. Strip runs the same walk and keeps only the characters, while Escape writes the
 * entities that the walk decodes.
 */
#include "engine/ui/RichText.h"

#include "engine/render/Font.h"

#include <charconv>
#include <cstdint>

namespace engine {

namespace {

struct Named {
    const char* name;
    Color color;
};

// Names match exactly and in lower case only; green is half intensity, not {0, 1, 0}.
constexpr Named NAMED_COLORS[] = {
    {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},        {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
};

// Takes either case; the -1 for other characters makes ParseColor refuse the whole colour.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The size of the code picks one to four bytes, and each byte after the first carries six bits.
// U+20AC gives 0xE2 0x82 0xAC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The ASCII text of code points [from, to), or empty when any is not ASCII.
bool Ascii(const std::vector<char32_t>& codes, std::size_t from, std::size_t to, std::string& out) {
    out.clear();
    for (std::size_t i = from; i < to; ++i) {
        // `out` keeps what was copied before this character, so callers must go by the result.
        if (codes[i] >= 0x80) return false;
        out.push_back(static_cast<char>(codes[i]));
    }
    return true;
}

// Removes one pair of equal quotes, single or double. The length test keeps a lone quote from
// counting as both ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The entity at `i` ("&lt;" ...), or 0.
char32_t Entity(const std::vector<char32_t>& codes, std::size_t i, std::size_t& length) {
    static constexpr struct {
        const char* text;
        char32_t code;
    } ENTITIES[] = {{"&lt;", U'<'}, {"&gt;", U'>'}, {"&amp;", U'&'}};
    for (const auto& entity : ENTITIES) {
        std::size_t n = 0;
        while (entity.text[n] && i + n < codes.size() && codes[i + n] == static_cast<char32_t>(entity.text[n])) ++n;
        // Reaching the terminator means the whole entity matched; `length` is written only then.
        if (!entity.text[n]) {
            length = n;
            return entity.code;
        }
    }
    return 0;
}

} // namespace

bool RichText::ParseColor(std::string_view text, Color& color) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        int digits[8];
        // Stops at 8 digits, the room in the array; longer input is refused by the length test
        // below.
        for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
            digits[i] = Hex(hex[i]);
            if (digits[i] < 0) return false;
        }
        if (hex.size() == 3) {
            // One digit stands for two equal ones: f is 15 * 17 = 255, so #f00 equals #ff0000.
            color = {digits[0] * 17 / 255.0f, digits[1] * 17 / 255.0f, digits[2] * 17 / 255.0f, 1.0f};
            return true;
        }
        if (hex.size() != 6 && hex.size() != 8) return false;
        auto byte = [&](int i) { return (digits[i] * 16 + digits[i + 1]) / 255.0f; };
        color = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
        return true;
    }
    for (const Named& named : NAMED_COLORS) {
        if (text == named.name) {
            color = named.color;
            return true;
        }
    }
    return false;
}

void RichText::Parse(std::string_view text, bool rich, const Color& baseColor, float baseSize, bool baseBold,
                     std::vector<RichTextChar>& out, std::vector<std::string>& links) {
    out.clear();
    // The link ids are written over the strings of the last parse, keeping their room.
    std::size_t linkCount = 0;
    thread_local std::vector<char32_t> codes;
    thread_local std::vector<Color> colors;
    thread_local std::vector<float> sizes;
    thread_local std::string tag;
    Font::DecodeUtf8(text, codes);
    colors.clear();
    sizes.clear();
    // Bold is a count, so closing an inner bold tag leaves the outer one in force.
    int boldDepth = 0;
    int link = -1;
    auto emit = [&](char32_t code) {
        RichTextChar c;
        c.code = code;
        c.colored = !colors.empty();
        c.color = c.colored ? colors.back() : baseColor;
        c.size = sizes.empty() ? baseSize : sizes.back();
        c.bold = baseBold || boldDepth > 0;
        c.link = link;
        out.push_back(c);
    };
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (!rich) {
            emit(code);
            continue;
        }
        if (code == U'&') {
            std::size_t length = 0;
            if (const char32_t decoded = Entity(codes, i, length)) {
                emit(decoded);
                // The loop adds the last step: for a four-character entity at 5, i becomes 8 here
                // and 9 on the next round.
                i += length - 1;
                continue;
            }
        }
        if (code != U'<') {
            emit(code);
            continue;
        }
        // Another '<' also ends the search, so a stray '<' stays text and a real tag after it
        // still works.
        std::size_t close = i + 1;
        while (close < codes.size() && codes[close] != U'>' && codes[close] != U'<') ++close;
        if (close >= codes.size() || codes[close] != U'>' || !Ascii(codes, i + 1, close, tag)) {
            emit(code);
            continue;
        }
        const std::string_view body(tag);
        bool handled = true;
        if (body == "b") {
            ++boldDepth;
        } else if (body == "/b") {
            // A closing tag with nothing open shows as text.
            handled = boldDepth > 0;
            if (handled) --boldDepth;
        } else if (body.rfind("color=", 0) == 0) {
            Color color;
            handled = ParseColor(Unquote(body.substr(6)), color);
            if (handled) colors.push_back(color);
        } else if (body == "/color") {
            handled = !colors.empty();
            if (handled) colors.pop_back();
        } else if (body.rfind("size=", 0) == 0) {
            const std::string_view value = Unquote(body.substr(5));
            float size = 0.0f;
            // The number has to fill the whole value and be above zero, so 12px, 0 and -3 are
            // refused.
            const auto result = std::from_chars(value.data(), value.data() + value.size(), size);
            handled = result.ec == std::errc() && result.ptr == value.data() + value.size() && size > 0.0f;
            if (handled) sizes.push_back(size);
        } else if (body == "/size") {
            handled = !sizes.empty();
            if (handled) sizes.pop_back();
        } else if (body.rfind("link=", 0) == 0) {
            const std::string_view id = Unquote(body.substr(5));
            if (linkCount < links.size()) links[linkCount].assign(id);
            else links.emplace_back(id);
            // Links do not nest: a new one replaces the current one, and a single closing tag ends
            // linking.
            link = static_cast<int>(linkCount++);
        } else if (body == "/link") {
            handled = link >= 0;
            link = -1;
        } else {
            handled = false;
        }
        if (!handled) {
            // Only the '<' is given out; the rest of the refused tag passes through the loop as
            // usual, so entities in it still decode.
            emit(code);
            continue;
        }
        i = close;
    }
    // Drops ids left over from an earlier parse with more links.
    links.resize(linkCount);
}

// Works on bytes in a single pass, so the '&' of an entity it has just written is not escaped
// again. Bytes of longer UTF-8 sequences are 0x80 or above and cannot match a case.
std::string RichText::Escape(std::string_view plain) {
    std::string escaped;
    escaped.reserve(plain.size());
    for (char c : plain) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        default:
            escaped.push_back(c);
        }
    }
    return escaped;
}

std::string RichText::Strip(std::string_view rich) {
    std::vector<RichTextChar> chars;
    std::vector<std::string> links;
    // The base colour, size and weight are fillers, as only `code` is read from the result.
    Parse(rich, true, Color::white(), 1.0f, false, chars, links);
    std::string plain;
    for (const RichTextChar& c : chars) AppendUtf8(plain, c.code);
    return plain;
}

} // namespace engine
