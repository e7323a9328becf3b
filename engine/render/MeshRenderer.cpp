/*
 * Keeps each renderer's property overrides and a program-wide list of enabled renderers. Lookups
 * try the override lists first and then the material. Each listed renderer remembers its own slot
 * in the list, which lets Unregister remove it without searching; Register and Unregister must
 * keep that slot correct.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

} // namespace

// Room for the usual colour override from the start: pooled renderers that first get their colour
// during play (a body part's first life) allocate nothing then.
MeshRenderer::MeshRenderer() { _colorOverrides.reserve(1); }

// Does nothing if OnDisable has already taken the renderer off the list.
MeshRenderer::~MeshRenderer() { Unregister(); }

void MeshRenderer::SetColor(std::string_view name, const Color& value) {
    for (auto& [key, stored] : _colorOverrides) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    _colorOverrides.emplace_back(std::string(name), value);
}

void MeshRenderer::SetFloat(std::string_view name, float value) {
    for (auto& [key, stored] : _floatOverrides) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    _floatOverrides.emplace_back(std::string(name), value);
}

// On false, value is left as the caller set it.
bool MeshRenderer::FindColorOverride(std::string_view name, Color& value) const {
    for (const auto& [key, stored] : _colorOverrides) {
        if (key == name) {
            value = stored;
            return true;
        }
    }
    return false;
}

bool MeshRenderer::FindFloatOverride(std::string_view name, float& value) const {
    for (const auto& [key, stored] : _floatOverrides) {
        if (key == name) {
            value = stored;
            return true;
        }
    }
    return false;
}

Color MeshRenderer::GetColor(std::string_view name, const Color& fallback) const {
    for (const auto& [key, stored] : _colorOverrides) {
        if (key == name) return stored;
    }
    // A renderer may have no material, in which case the fallback is the answer.
    return _material ? _material->GetColor(name, fallback) : fallback;
}

float MeshRenderer::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [key, stored] : _floatOverrides) {
        if (key == name) return stored;
    }
    return _material ? _material->GetFloat(name, fallback) : fallback;
}

// A match in either list counts, whichever type the caller has in mind.
bool MeshRenderer::HasOverride(std::string_view name) const {
    for (const auto& entry : _colorOverrides) {
        if (entry.first == name) return true;
    }
    for (const auto& entry : _floatOverrides) {
        if (entry.first == name) return true;
    }
    return false;
}

void MeshRenderer::ClearOverrides() {
    // Clearing a vector keeps its capacity, so setting overrides again can reuse the reserved
    // room.
    _colorOverrides.clear();
    _floatOverrides.clear();
}

const Mesh* MeshRenderer::DrawnMesh() { return _mesh.get(); }

const std::vector<MeshRenderer*>& MeshRenderer::ActiveRenderers() { return Registry(); }

void MeshRenderer::OnEnable() { Register(); }
void MeshRenderer::OnDisable() { Unregister(); }

void MeshRenderer::Register() {
    if (_registered) return;
    auto& renderers = Registry();
    // The size before the push is the slot this renderer is about to take.
    _registryIndex = renderers.size();
    renderers.push_back(this);
    _registered = true;
}

void MeshRenderer::Unregister() {
    if (!_registered) return;
    auto& renderers = Registry();
    // Swap with the last so removal is constant time.
    MeshRenderer* last = renderers.back();
    // Removing A from [A, B, C] puts C in slot 0, sets C's index to 0 and pops the end, leaving
    // [C, B]. List order therefore changes. When this renderer is itself the last, the two
    // assignments change nothing and the pop removes it.
    renderers[_registryIndex] = last;
    last->_registryIndex = _registryIndex;
    renderers.pop_back();
    _registered = false;
}

const Mesh* MeshRenderer::BatchedMesh(float& blendShape0Weight) {
    blendShape0Weight = 0.0f;
    // The call is virtual, so a subclass that overrides only DrawnMesh has its mesh batched too.
    return DrawnMesh();
}

} // namespace engine
