/*
 * Morphs a mesh on the CPU by its blend-shape weights and hands out either the shared mesh or a
 * cached morphed copy. Setting a weight only marks the copy stale; DrawnMesh rebuilds it on
 * demand, and BatchedMesh and BakeMesh go through DrawnMesh when they need morphed vertices. The
 * copy is tied to the shared mesh's address and version as well as to the weights, so swapping or
 * editing the mesh also leads to a rebuild.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

int SkinnedMeshRenderer::blendShapeCount() const { return mesh() ? mesh()->blendShapeCount() : 0; }

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // The weights are sized by the first accepted SetBlendShapeWeight, so a shape the mesh has but
    // nobody has set yet also reads as 0 here.
    if (index < 0 || index >= static_cast<int>(_weights.size())) return 0.0f;
    return _weights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        Log::Warning("[SkinnedMeshRenderer] {}: no blend shape {} (the mesh has {})", name(), index, blendShapeCount());
        return;
    }
    if (_weights.size() < static_cast<std::size_t>(blendShapeCount())) _weights.resize(static_cast<std::size_t>(blendShapeCount()), 0.0f);
    // Setting the same value again keeps the morphed copy valid and costs no rebuild.
    if (_weights[static_cast<std::size_t>(index)] == weight) return;
    _weights[static_cast<std::size_t>(index)] = weight;
    _dirty = true;
}

const Mesh* SkinnedMeshRenderer::DrawnMesh() {
    const Mesh* shared = mesh().get();
    if (!shared) return nullptr;
    const bool anyWeight = std::any_of(_weights.begin(), _weights.end(), [](float w) { return w != 0.0f; });
    if (!anyWeight) return shared;
    if (_dirty || _bakedFrom != shared || _bakedVersion != shared->version()) Rebuild();
    return _morphed.get();
}

const Mesh* SkinnedMeshRenderer::BatchedMesh(float& blendShape0Weight) {
    blendShape0Weight = 0.0f;
    const Mesh* shared = mesh().get();
    if (!shared) return nullptr;
    // Starts at the second weight, or at begin() when there are none, since stepping past the end
    // of an empty vector is undefined. Weights {50, 0} give the shared mesh and 0.5; {50, 10} give
    // the morphed copy and 0, so shape 0 is not applied twice.
    const bool onlyFirst = std::all_of(_weights.begin() + (_weights.empty() ? 0 : 1), _weights.end(), [](float w) { return w == 0.0f; });
    if (!onlyFirst) return DrawnMesh();
    if (!_weights.empty()) blendShape0Weight = _weights[0] / 100.0f;
    return shared;
}

bool SkinnedMeshRenderer::BakeMesh(Mesh& target) {
    const Mesh* drawn = DrawnMesh();
    if (!drawn) return false;
    target.SetGeometry(drawn->vertices(), drawn->normals(), drawn->uv(), drawn->triangles());
    return true;
}

void SkinnedMeshRenderer::Rebuild() {
    const Mesh& shared = *mesh();
    // Each rebuild starts again from the undeformed vertices; adding to the previous result would
    // pile up offsets.
    _positions = shared.vertices();
    _normals = shared.normals();
    const auto& shapes = shared.blendShapes();
    for (std::size_t s = 0; s < shapes.size() && s < _weights.size(); ++s) {
        const float w = _weights[s] / 100.0f;
        if (w == 0.0f) continue;
        for (std::size_t v = 0; v < _positions.size(); ++v) _positions[v] += shapes[s].deltaPositions[v] * w;
        if (!shapes[s].deltaNormals.empty()) {
            for (std::size_t v = 0; v < _normals.size(); ++v) _normals[v] += shapes[s].deltaNormals[v] * w;
        }
    }
    // Adding offsets changes the normals' length, so they are brought back to unit length once all
    // shapes are in.
    for (Vector3& n : _normals) n = n.Normalized();
    if (!_morphed || _bakedFrom != &shared || _morphed->vertexCount() != shared.vertexCount()) {
        _morphed = std::make_shared<Mesh>();
        _morphed->SetName(shared.name() + " (morphed)");
        _morphed->SetGeometry(_positions, _normals, shared.uv(), shared.triangles());
    } else {
        _morphed->UpdatePositions(_positions, _normals);
    }
    _bakedFrom = &shared;
    _bakedVersion = shared.version();
    _dirty = false;
}

} // namespace engine
