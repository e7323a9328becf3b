#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material;
class Mesh;

// Draws a mesh with a material at its object's transform, while active and enabled. Renderers
// that share one mesh and one material are drawn together in instanced batches, each keeping its
// own transform and its own property overrides: "_BaseColor" (the surface colour) and named floats
// ("_Emission" 0..1 self-lighting, "_Smoothness" 0..1 highlight) set here win over the material's.
class MeshRenderer : public Component {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Per-renderer overrides of the material's properties (the material itself is untouched).
    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    // The override, else the material's value, else `fallback`.
    Color GetColor(std::string_view name, const Color& fallback = Color::white()) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasOverride(std::string_view name) const;
    // The renderer's own override only (the material is not consulted); false when it has none.
    bool FindColorOverride(std::string_view name, Color& value) const;
    bool FindFloatOverride(std::string_view name, float& value) const;
    // Drops every override.
    void ClearOverrides();

    // The mesh the renderer draws this frame (a skinned renderer answers its morphed copy).
    virtual const Mesh* DrawnMesh();
    // The mesh the renderer hands to the instanced batches, and the weight (0..1) of that mesh's
    // blend shape 0 that the GPU adds per instance; plain renderers answer DrawnMesh and 0.
    virtual const Mesh* BatchedMesh(float& blendShape0Weight);

    // Every active and enabled renderer (any order); valid until one is enabled or disabled.
    static const std::vector<MeshRenderer*>& ActiveRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void Register();
    void Unregister();

    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    std::vector<std::pair<std::string, Color>> _colorOverrides;
    std::vector<std::pair<std::string, float>> _floatOverrides;
    std::size_t _registryIndex = 0;
    bool _registered = false;
};

} // namespace engine
