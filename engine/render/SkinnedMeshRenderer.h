#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh;

// A renderer whose mesh is deformed by blend-shape weights (morph targets): the drawn mesh is
// the shared mesh plus each blend shape's offsets times its weight / 100. The morphed copy is
// remade only when a weight (or the shared mesh) changes. Weights are 0..100 as designers set
// them; other values extrapolate.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    // The weight of blend shape `index`; 0 for an index the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    // Sets the weight; an index the mesh does not have logs a warning and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    int blendShapeCount() const;

    // The morphed mesh (the shared mesh itself while every weight is 0); null without a mesh.
    const Mesh* DrawnMesh() override;
    // While only blend shape 0 is weighted, the shared mesh and that weight / 100, so renderers of
    // one mesh stay in one instanced batch and the GPU morphs them; otherwise the morphed copy.
    const Mesh* BatchedMesh(float& blendShape0Weight) override;
    // Writes the current morphed vertices into `target` (made when null); false without a mesh.
    bool BakeMesh(Mesh& target);

private:
    void Rebuild();

    std::vector<float> _weights;
    std::shared_ptr<Mesh> _morphed;
    const Mesh* _bakedFrom = nullptr;
    std::uint64_t _bakedVersion = 0;
    bool _dirty = true;
    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
};

} // namespace engine
