/*
 * Samples a colour over 0..1 from two independent key lists, one for colour and one for alpha, and
 * loads both from configuration. The constructor, SetKeys and Deserialize finish by sorting the
 * lists, because the segment search in EvaluateKeys relies on ascending times. Evaluate runs that
 * search once per list and joins the results. ReadColor is the shared entry for colour fields and
 * accepts either hex text or an object.
 */
#include "engine/math/Gradient.h"

#include "engine/assets/AssetReader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <type_traits>
#include <string>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Writes color only once the whole text has been checked, so a rejected string leaves the caller's
// value as it was.
bool ParseHexColor(const std::string& text, Color& color) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // strtol would stop quietly at a bad digit or accept a sign, so each character is checked
    // first.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    auto channel = [&text](std::size_t at) {
        return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    // "#ff8800" gives 255/255 = 1, 136/255 = about 0.533 and 0, with alpha 1 because the text has
    // only seven characters.
    color = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return true;
}

// Gives the reader a type with a Deserialize method to fill, since Color has none.
struct ColorRecord {
    Color color;
    void Deserialize(const AssetReader& reader) {
        reader.Read("r", color.r);
        reader.Read("g", color.g);
        reader.Read("b", color.b);
        reader.Read("a", color.a);
    }
};

// Blends (or, Fixed, holds) keyed values of type V read through `valueOf`.
template <typename Key, typename V, typename ValueOf>
V EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, V fallback, ValueOf valueOf) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return valueOf(keys.front());
    if (time >= keys.back().time) return valueOf(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        // Fixed takes the key that ends the segment, not the one that starts it: with keys at 0,
        // 0.5 and 1, time 0.2 gives the value at 0.5.
        if (mode == GradientMode::Fixed) return valueOf(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        const V a = valueOf(keys[i - 1]);
        const V b = valueOf(keys[i]);
        if constexpr (std::is_same_v<V, float>) {
            return a + (b - a) * t;
        } else {
            return Color::Lerp(a, b, t);
        }
    }
    return valueOf(keys.back());
}

} // namespace

bool ReadColor(const AssetReader& reader, std::string_view field, Color& color) {
    if (!reader.Has(field)) return false;
    const nlohmann::json& value = reader.object().at(std::string(field));
    // An explicit null counts as an absent field, not as a malformed one.
    if (value.is_null()) return false;
    if (value.is_string()) {
        if (ParseHexColor(value.get<std::string>(), color)) return true;
        reader.Fail(field, "expects a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    // Starting from white makes a channel left out of the object 1. Reading into a record first
    // means color changes only when the read succeeds.
    ColorRecord record{Color(1, 1, 1, 1)};
    if (!reader.Read(field, record)) return false;
    color = record.color;
    return true;
}

void GradientColorKey::Deserialize(const AssetReader& reader) {
    // The result is ignored on purpose of the default: a key without a colour keeps the one it
    // already has.
    ReadColor(reader, "color", color);
    reader.Read("time", time);
}

void GradientAlphaKey::Deserialize(const AssetReader& reader) {
    reader.Read("alpha", alpha);
    reader.Read("time", time);
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)), _mode(mode) {
    SortKeys();
}

Gradient Gradient::Solid(const Color& color) {
    // The alpha needs its own key, because Evaluate does not use the alpha stored in a colour key.
    return Gradient({GradientColorKey{color, 0.0f}}, {GradientAlphaKey{color.a, 0.0f}});
}

Gradient Gradient::TwoColors(const Color& from, const Color& to) {
    return Gradient({GradientColorKey{from, 0.0f}, GradientColorKey{to, 1.0f}},
                    {GradientAlphaKey{from.a, 0.0f}, GradientAlphaKey{to.a, 1.0f}});
}

Color Gradient::Evaluate(float time) const {
    const float t = time < 0.0f ? 0.0f : (time > 1.0f ? 1.0f : time);
    Color color = EvaluateKeys(_colorKeys, t, _mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha that came with the colour key. The two lists may have different lengths
    // and times.
    color.a = EvaluateKeys(_alphaKeys, t, _mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return color;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    SortKeys();
}

void Gradient::Deserialize(const AssetReader& reader) {
    std::string mode;
    if (reader.Read("mode", mode)) {
        if (mode == "Blend") {
            _mode = GradientMode::Blend;
        } else if (mode == "Fixed") {
            _mode = GradientMode::Fixed;
        } else {
            reader.Fail("mode", "expects \"Blend\" or \"Fixed\"");
        }
    }
    reader.Read("colorKeys", _colorKeys);
    reader.Read("alphaKeys", _alphaKeys);
    SortKeys();
}

void Gradient::SortKeys() {
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

} // namespace engine
