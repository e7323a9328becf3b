#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/RenderResource.h"

#include <cstdint>
#include <memory>
#include "engine/math/Bounds.h"

#include <string>
#include <vector>

namespace engine {

// A morph target: per-vertex offsets of position and normal, applied scaled by a weight.
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaPositions;
    std::vector<Vector3> deltaNormals; // may be empty (normals are then left as they are)
};

// Triangles over vertices with positions, normals and texture coordinates. Faces are front faces
// when their corners run clockwise seen from outside, as in the engine's left-handed frame.
// Meshes are shared between renderers through std::shared_ptr; the renderer uploads a mesh on
// first use and again after it changed.
class Mesh : public RenderResource {
public:
    Mesh() = default;

    // The engine's primitive shapes, centred on the origin with the usual sizes: a sphere of
    // diameter 1, a capsule and a cylinder of height 2 and radius 0.5 along y, a unit box, a
    // 10 x 10 plane facing up (+y) and a unit quad facing -z (towards a camera looking down +z).
    static std::shared_ptr<Mesh> Sphere(int longitudeSegments = 24, int latitudeSegments = 16);
    static std::shared_ptr<Mesh> Capsule(int longitudeSegments = 24, int capSegments = 8);
    static std::shared_ptr<Mesh> Box();
    static std::shared_ptr<Mesh> Plane(int subdivisions = 10);
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    static std::shared_ptr<Mesh> Quad();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<std::uint32_t>& triangles() const { return _triangles; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    // Replaces the geometry. Normals and uvs must be empty or match the vertex count (else they are
    // dropped with a warning); indices that name no vertex make the whole list be dropped.
    void SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
                     std::vector<std::uint32_t> triangles);
    // Replaces positions and normals of the same count (morphing); false (nothing changes) when
    // the counts differ.
    bool UpdatePositions(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals);
    // Smooth normals from the triangles.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return _bounds; }

    // Adds a morph target; false (logged) when its offsets do not match the vertex count.
    bool AddBlendShape(BlendShape shape);
    const std::vector<BlendShape>& blendShapes() const { return _blendShapes; }
    int blendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    // The index of the named blend shape, or -1.
    int GetBlendShapeIndex(const std::string& name) const;

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::uint32_t> _triangles;
    std::vector<BlendShape> _blendShapes;
    Bounds _bounds;
};

} // namespace engine
