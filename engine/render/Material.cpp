/*
 * Holds a material's float and colour properties in two separate lists, each searched from the
 * front by name. Setters overwrite a match or append, so a name occurs once per list, though one
 * name may exist in both.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::SetFloat(std::string_view name, float value) {
    for (auto& [key, stored] : _floats) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    _floats.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* found = FindFloat(name);
    return found ? *found : fallback;
}

void Material::SetColor(std::string_view name, const Color& value) {
    for (auto& [key, stored] : _colors) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    _colors.emplace_back(std::string(name), value);
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    const Color* found = FindColor(name);
    return found ? *found : fallback;
}

// The pointer refers into the list itself, so it must not be kept across a SetFloat that appends.
const float* Material::FindFloat(std::string_view name) const {
    for (const auto& [key, stored] : _floats) {
        if (key == name) return &stored;
    }
    return nullptr;
}

const Color* Material::FindColor(std::string_view name) const {
    for (const auto& [key, stored] : _colors) {
        if (key == name) return &stored;
    }
    return nullptr;
}

} // namespace engine
