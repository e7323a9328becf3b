#pragma once

#include "engine/math/Color.h"

#include <string_view>
#include <vector>

namespace engine {

class AssetReader;

// Reads a colour field written as {"r":..,"g":..,"b":..,"a":..} (a left out: 1) or "#RRGGBB" /
// "#RRGGBBAA"; false when absent, and a failed load (through the reader) when malformed.
bool ReadColor(const AssetReader& reader, std::string_view field, Color& color);

struct GradientColorKey {
    Color color = Color::white();
    float time = 0.0f;

    // Reads {"color": <colour>, "time": t}.
    void Deserialize(const AssetReader& reader);
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    // Reads {"alpha": a, "time": t}.
    void Deserialize(const AssetReader& reader);
    bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode { Blend, Fixed };

// Colour over 0..1 from colour keys and alpha keys, each blended (or held, in Fixed mode)
// between neighbouring keys. Before the first key it holds the first, after the last the last;
// with no colour keys the colour is white, with no alpha keys the alpha is 1.
//
// As a configuration field: {"mode": "Blend", "colorKeys": [{"color": "#ff8800", "time": 0}],
// "alphaKeys": [{"alpha": 1, "time": 0}]}.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);
    // A gradient of one colour (its alpha included).
    static Gradient Solid(const Color& color);
    // From `from` at 0 to `to` at 1, alpha included.
    static Gradient TwoColors(const Color& from, const Color& to);

    // The colour at `time` (clamped to 0..1).
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    GradientMode mode() const { return _mode; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetMode(GradientMode mode) { _mode = mode; }
    bool operator==(const Gradient&) const = default;

    void Deserialize(const AssetReader& reader);

private:
    void SortKeys();

    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace engine
