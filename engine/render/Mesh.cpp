/*
 * Builds the primitive shapes and maintains mesh data. Each generator collects vertices, normals,
 * uvs and indices without regard to winding, then Finish turns the triangles, removes collapsed
 * ones and hands everything to SetGeometry. SetGeometry checks the arrays against each other and
 * fills in what is missing. Changes to geometry or blend shapes end in MarkChanged, while
 * RecalculateBounds alone does not call it.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;

// Turns every triangle so that its corners run clockwise seen from the side its vertex normals
// face (the front side in the engine's frame); generators then need not care about order.
void OrientToNormals(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals,
                     std::vector<std::uint32_t>& triangles) {
    // Writing i + 2 < size, not i < size - 2, avoids unsigned wrap-around on a list shorter than
    // two.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3& a = vertices[triangles[i]];
        const Vector3& b = vertices[triangles[i + 1]];
        const Vector3& c = vertices[triangles[i + 2]];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        const Vector3 outward = normals[triangles[i]] + normals[triangles[i + 1]] + normals[triangles[i + 2]];
        // Only the sign matters, so the normals are summed without averaging. For Quad's triangle
        // 0, 2, 1 the edges are (0, 1, 0) and (1, 0, 0), their cross product is (0, 0, -1), and it
        // agrees with the -z normals, so nothing is swapped.
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(triangles[i + 1], triangles[i + 2]);
    }
}

// Quads between consecutive rows of a grid of (columns + 1) vertices per row.
void StitchRows(std::uint32_t firstVertex, int rows, int columns, std::vector<std::uint32_t>& triangles) {
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 3 columns the stride is 4, so row 1, column 2 gives a = 6, b = 7, c = 10, d =
            // 11 and the triangles 6, 10, 7 and 7, 10, 11.
            const std::uint32_t a = firstVertex + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + stride;
            const std::uint32_t d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
}

// Shared last step of the generators. Vertices stay in place even when no kept triangle uses them,
// so the indices need no renumbering.
std::shared_ptr<Mesh> Finish(const char* name, std::vector<Vector3> vertices, std::vector<Vector3> normals,
                             std::vector<Vector2> uv, std::vector<std::uint32_t> triangles) {
    OrientToNormals(vertices, normals, triangles);
    // Drop triangles that collapsed to a point (at the poles).
    std::vector<std::uint32_t> kept;
    kept.reserve(triangles.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 face = Vector3::Cross(vertices[triangles[i + 1]] - vertices[triangles[i]],
                                            vertices[triangles[i + 2]] - vertices[triangles[i]]);
        // The cross product's length is twice the area, so this drops areas below about 5e-8. A
        // test for exact zero would miss the bottom pole, where the float sine of PI is tiny but
        // not zero.
        if (face.SqrMagnitude() < 1e-14f) continue;
        kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    }
    auto mesh = std::make_shared<Mesh>();
    // The name goes in first because SetGeometry's warnings print it.
    mesh->SetName(name);
    mesh->SetGeometry(std::move(vertices), std::move(normals), std::move(uv), std::move(kept));
    return mesh;
}

} // namespace


// Rows run from the top pole (theta 0) to the bottom one (theta PI). The defaults give 17 rows of
// 25 vertices, 425 in all, and 768 triangles, of which Finish drops 24 at each pole and keeps 720.
std::shared_ptr<Mesh> Mesh::Sphere(int longitudeSegments, int latitudeSegments) {
    const int lon = std::max(3, longitudeSegments);
    const int lat = std::max(2, latitudeSegments);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    for (int i = 0; i <= lat; ++i) {
        const float theta = PI * static_cast<float>(i) / static_cast<float>(lat);
        // Running to lon inclusive repeats the first column at the seam, so u can reach 1 there
        // instead of jumping back to 0 within the last quad.
        for (int j = 0; j <= lon; ++j) {
            const float phi = 2.0f * PI * static_cast<float>(j) / static_cast<float>(lon);
            const Vector3 direction{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            // The direction has length 1, so it serves as the normal unchanged and is halved for a
            // radius of 0.5.
            vertices.push_back(direction * 0.5f);
            normals.push_back(direction);
            uv.emplace_back(static_cast<float>(j) / static_cast<float>(lon), 1.0f - static_cast<float>(i) / static_cast<float>(lat));
        }
    }
    std::vector<std::uint32_t> triangles;
    StitchRows(0, lat, lon, triangles);
    return Finish("Sphere", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

// One sphere split at its equator, with the upper half moved up by 0.5 and the lower half moved
// down by 0.5.
std::shared_ptr<Mesh> Mesh::Capsule(int longitudeSegments, int capSegments) {
    const int lon = std::max(3, longitudeSegments);
    const int cap = std::max(1, capSegments);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    const int rows = 2 * (cap + 1);
    for (int r = 0; r < rows; ++r) {
        const bool top = r <= cap;
        // With cap = 8 there are 18 rows: r = 8 and r = 9 both give step 8 (theta 90 degrees) but
        // centres at 0.5 and -0.5, and r = 17 gives step 16, the bottom pole.
        const int step = top ? r : r - 1; // the equator appears twice: the straight part lies between
        const float theta = PI * 0.5f * static_cast<float>(step) / static_cast<float>(cap);
        const float centreY = top ? 0.5f : -0.5f;
        for (int j = 0; j <= lon; ++j) {
            const float phi = 2.0f * PI * static_cast<float>(j) / static_cast<float>(lon);
            const Vector3 direction{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            const Vector3 position = direction * 0.5f + Vector3{0.0f, centreY, 0.0f};
            vertices.push_back(position);
            normals.push_back(direction);
            // v follows height, not row number, so the straight part gets its fair share of the
            // texture: y = 0.5 gives 0.75 and y = -0.5 gives 0.25.
            uv.emplace_back(static_cast<float>(j) / static_cast<float>(lon), (position.y + 1.0f) * 0.5f);
        }
    }
    std::vector<std::uint32_t> triangles;
    // Here rows counts vertex rows, so there is one band fewer. The band between the two equators
    // forms the straight side.
    StitchRows(0, rows - 1, lon, triangles);
    return Finish("Capsule", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

// Each face has its own four vertices, 24 in all, because a shared corner could not carry three
// different flat normals.
std::shared_ptr<Mesh> Mesh::Box() {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 normal = axes[axis] * sign;
            // The other two axes, taken cyclically, span the face: for axis 1 (up), u is forward
            // and v is right.
            const Vector3 u = axes[(axis + 1) % 3];
            const Vector3 v = axes[(axis + 2) % 3];
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (int corner = 0; corner < 4; ++corner) {
                // Bit 0 of the corner picks the side along u and bit 1 the side along v, so corner
                // 2 lies at (-0.5, 0.5).
                const float cu = (corner & 1) ? 0.5f : -0.5f;
                const float cv = (corner & 2) ? 0.5f : -0.5f;
                vertices.push_back(normal * 0.5f + u * cu + v * cv);
                normals.push_back(normal);
                uv.emplace_back(cu + 0.5f, cv + 0.5f);
            }
            // The same order serves both signs of an axis, which leaves one of the two opposite
            // faces wound backwards until Finish turns it.
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
    }
    return Finish("Box", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

// The default 10 cells give 11 x 11 = 121 vertices spaced one unit apart, from -5 to 5 on x and z.
std::shared_ptr<Mesh> Mesh::Plane(int subdivisions) {
    const int cells = std::max(1, subdivisions);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(cells);
            const float v = static_cast<float>(row) / static_cast<float>(cells);
            vertices.emplace_back((u - 0.5f) * 10.0f, 0.0f, (v - 0.5f) * 10.0f);
            normals.push_back(Vector3::up());
            uv.emplace_back(u, v);
        }
    }
    std::vector<std::uint32_t> triangles;
    StitchRows(0, cells, cells, triangles);
    return Finish("Plane", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

// Side and caps use separate rim vertices, because the side's normals point outwards and the caps'
// along y; sharing them would round off the edge.
std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    const int count = std::max(3, segments);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;
    // The side: two rows.
    for (int row = 0; row < 2; ++row) {
        const float y = row == 0 ? 1.0f : -1.0f;
        for (int j = 0; j <= count; ++j) {
            const float phi = 2.0f * PI * static_cast<float>(j) / static_cast<float>(count);
            const Vector3 direction{std::cos(phi), 0.0f, std::sin(phi)};
            vertices.push_back(direction * 0.5f + Vector3{0.0f, y, 0.0f});
            normals.push_back(direction);
            uv.emplace_back(static_cast<float>(j) / static_cast<float>(count), row == 0 ? 1.0f : 0.0f);
        }
    }
    StitchRows(0, 1, count, triangles);
    // The caps: a centre and a rim each.
    for (float y : {1.0f, -1.0f}) {
        const Vector3 normal{0.0f, y, 0.0f};
        const auto centre = static_cast<std::uint32_t>(vertices.size());
        // The half height is 1, so the cap's unit normal is also the position of its centre.
        vertices.push_back(normal);
        normals.push_back(normal);
        uv.emplace_back(0.5f, 0.5f);
        // The first rim point is repeated at the end so that the last fan triangle can use centre
        // + 2 + j without wrapping round.
        for (int j = 0; j <= count; ++j) {
            const float phi = 2.0f * PI * static_cast<float>(j) / static_cast<float>(count);
            vertices.emplace_back(std::cos(phi) * 0.5f, y, std::sin(phi) * 0.5f);
            normals.push_back(normal);
            uv.emplace_back(std::cos(phi) * 0.5f + 0.5f, std::sin(phi) * 0.5f + 0.5f);
        }
        for (int j = 0; j < count; ++j) {
            triangles.insert(triangles.end(), {centre, centre + 1 + static_cast<std::uint32_t>(j), centre + 2 + static_cast<std::uint32_t>(j)});
        }
    }
    return Finish("Cylinder", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

std::shared_ptr<Mesh> Mesh::Quad() {
    std::vector<Vector3> vertices{{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}};
    std::vector<Vector3> normals(4, Vector3::back());
    std::vector<Vector2> uv{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    return Finish("Quad", std::move(vertices), std::move(normals), std::move(uv), {0, 2, 1, 1, 2, 3});
}

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
                       std::vector<std::uint32_t> triangles) {
    // The new arrays are stored before any check, since each check compares against the new vertex
    // count.
    _vertices = std::move(vertices);
    _normals = std::move(normals);
    _uv = std::move(uv);
    _triangles = std::move(triangles);
    if (!_normals.empty() && _normals.size() != _vertices.size()) {
        Log::Warning("[Mesh] {}: {} normals for {} vertices; normals dropped", _name, _normals.size(), _vertices.size());
        _normals.clear();
    }
    if (!_uv.empty() && _uv.size() != _vertices.size()) {
        Log::Warning("[Mesh] {}: {} uvs for {} vertices; uvs dropped", _name, _uv.size(), _vertices.size());
        _uv.clear();
    }
    const bool badIndex = std::any_of(_triangles.begin(), _triangles.end(),
                                      [this](std::uint32_t index) { return index >= _vertices.size(); });
    // This must come before RecalculateNormals, which uses the indices without checking them.
    if (badIndex || _triangles.size() % 3 != 0) {
        Log::Warning("[Mesh] {}: the triangle list names missing vertices or is not a multiple of 3; dropped", _name);
        _triangles.clear();
    }
    if (_normals.empty() && !_vertices.empty()) RecalculateNormals();
    if (_uv.empty()) _uv.assign(_vertices.size(), Vector2{});
    // Blend shape offsets belong to the old vertices, so shapes have to be added after
    // SetGeometry, and again after each later call.
    _blendShapes.clear();
    RecalculateBounds();
    MarkChanged();
}

// Uvs, triangles and blend shapes are kept, because equal counts mean they still refer to the same
// vertices.
bool Mesh::UpdatePositions(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals) {
    if (vertices.size() != _vertices.size() || normals.size() != _normals.size()) return false;
    _vertices = vertices;
    _normals = normals;
    RecalculateBounds();
    MarkChanged();
    return true;
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vector3{});
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const Vector3& a = _vertices[_triangles[i]];
        const Vector3& b = _vertices[_triangles[i + 1]];
        const Vector3& c = _vertices[_triangles[i + 2]];
        // Clockwise front faces: this cross product points out of the front.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        // The face vector is added without normalizing, so larger triangles weigh more. Vertices
        // duplicated at a seam or hard edge are summed separately and are not smoothed together.
        for (std::size_t k = 0; k < 3; ++k) _normals[_triangles[i + k]] += face;
    }
    for (Vector3& normal : _normals) normal = normal.Normalized();
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 low = _vertices.front();
    Vector3 high = _vertices.front();
    for (const Vector3& v : _vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    // Stored as centre and half size: corners (0, 0, 0) and (2, 4, 6) give (1, 2, 3) for both.
    _bounds = {(low + high) * 0.5f, (high - low) * 0.5f};
}

bool Mesh::AddBlendShape(BlendShape shape) {
    if (shape.deltaPositions.size() != _vertices.size() ||
        (!shape.deltaNormals.empty() && shape.deltaNormals.size() != _vertices.size())) {
        Log::Error("[Mesh] {}: blend shape '{}' has {} offsets for {} vertices; not added", _name, shape.name,
                   shape.deltaPositions.size(), _vertices.size());
        return false;
    }
    _blendShapes.push_back(std::move(shape));
    MarkChanged(); // the GPU copy carries blend shape 0
    return true;
}

// Names are not checked for duplicates when shapes are added; the first match wins.
int Mesh::GetBlendShapeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < _blendShapes.size(); ++i) {
        if (_blendShapes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace engine
