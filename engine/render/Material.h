#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture2D;

// A shader name plus named float and colour properties ("_BaseColor", "_Scale", ...). Renderers
// share a Material through std::shared_ptr; changing a property shows on every user next frame.
// Properties are kept in small flat lists: a material holds a handful, looked up by name.
class Material {
public:
    // The shader every renderer knows; draws in the material's "_BaseColor".
    static constexpr std::string_view DEFAULT_SHADER = "Default";

    explicit Material(std::string shaderName = std::string(DEFAULT_SHADER)) : _shaderName(std::move(shaderName)) {}

    const std::string& shaderName() const { return _shaderName; }
    // Changes the shader; a renderer that does not know the name draws with the default shader.
    void SetShaderName(std::string shaderName) { _shaderName = std::move(shaderName); }

    // Sets (or adds) a float property.
    void SetFloat(std::string_view name, float value);
    // The float property, or `fallback` when the material has none of that name.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const { return FindFloat(name) != nullptr; }

    // Sets (or adds) a colour property.
    void SetColor(std::string_view name, const Color& value);
    // The colour property, or `fallback` (white, which leaves a tint unchanged) when missing.
    Color GetColor(std::string_view name, const Color& fallback = Color::white()) const;
    bool HasColor(std::string_view name) const { return FindColor(name) != nullptr; }

    // The image the surface shows (null: untextured, the default); shared, not copied.
    const std::shared_ptr<Texture2D>& mainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { _mainTexture = std::move(texture); }
    // How many times the main texture repeats across the surface, per axis ((1, 1) at start).
    const Vector2& mainTextureScale() const { return _mainTextureScale; }
    void SetMainTextureScale(const Vector2& scale) { _mainTextureScale = scale; }

private:
    const float* FindFloat(std::string_view name) const;
    const Color* FindColor(std::string_view name) const;

    std::string _shaderName;
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
    std::shared_ptr<Texture2D> _mainTexture;
    Vector2 _mainTextureScale{1.0f, 1.0f};
};

} // namespace engine
