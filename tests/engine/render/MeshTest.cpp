/*
 * Checks the built-in mesh shapes for size, normals and winding, and then how a mesh treats
 * geometry and blend shapes that do not fit its vertices.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

TEST(MeshTest, PrimitivesHaveTheirSizesOutwardNormalsAndClockwiseFronts) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vector3 size;
    };
    const Case cases[] = {
        {"sphere", Mesh::Sphere(), {1, 1, 1}},       {"capsule", Mesh::Capsule(), {1, 2, 1}},
        {"box", Mesh::Box(), {1, 1, 1}},             {"plane", Mesh::Plane(), {10, 0, 10}},
        {"cylinder", Mesh::Cylinder(), {1, 2, 1}},   {"quad", Mesh::Quad(), {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& mesh = *c.mesh;
        ASSERT_GT(mesh.triangles().size(), 0u);
        EXPECT_EQ(mesh.triangles().size() % 3, 0u);
        EXPECT_NEAR(mesh.bounds().size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(mesh.bounds().size().y, c.size.y, 1e-3f);
        EXPECT_NEAR(mesh.bounds().size().z, c.size.z, 1e-3f);
        // There must be one normal per vertex, since the winding check below looks up both with
        // the same index.
        ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
        for (const Vector3& n : mesh.normals()) ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-3f);
        // Every triangle's clockwise face normal agrees with its vertex normals.
        const auto& v = mesh.vertices();
        const auto& t = mesh.triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // For the corners (0,0,0), (0,1,0), (1,0,0) this cross product is (0,0,-1), towards
            // the side from which they run clockwise. Comparing it with the sum of the three
            // vertex normals tolerates smoothed normals, and the strict bound also rejects
            // triangles without area.
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            ASSERT_GT(Vector3::Dot(face, mesh.normals()[t[i]] + mesh.normals()[t[i + 1]] + mesh.normals()[t[i + 2]]), 0.0f)
                << "triangle " << i / 3;
        }
    }
    // The sphere's vertices lie on its surface, normals pointing out from the centre.
    const auto sphere = Mesh::Sphere(12, 8);
    for (std::size_t i = 0; i < sphere->vertices().size(); ++i) {
        // A sphere of size 1 has radius 0.5.
        EXPECT_NEAR(sphere->vertices()[i].Magnitude(), 0.5f, 1e-4f);
        EXPECT_GT(Vector3::Dot(sphere->vertices()[i], sphere->normals()[i]), 0.0f);
    }
}

TEST(MeshTest, BadGeometryIsDroppedAndChangesBumpTheVersion) {
    Mesh mesh;
    const auto before = mesh.version();
    // No normals are passed, so the mesh has to derive them from the triangle.
    mesh.SetGeometry({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {}, {0, 1, 2});
    EXPECT_GT(mesh.version(), before);
    ASSERT_EQ(mesh.normals().size(), 3u);
    EXPECT_NEAR(mesh.normals()[0].z, -1.0f, 1e-5f); // clockwise seen from -z: facing -z
    // Indices 1 and 2 point past the single vertex, so the triangle is dropped.
    mesh.SetGeometry({{0, 0, 0}}, {}, {}, {0, 1, 2});
    EXPECT_TRUE(mesh.triangles().empty());
    // Two offsets for a one-vertex mesh are refused. The next shape then gets index 0, which shows
    // that the refused one took no slot.
    EXPECT_FALSE(mesh.AddBlendShape({"bad", {{0, 0, 0}, {1, 1, 1}}, {}}));
    EXPECT_TRUE(mesh.AddBlendShape({"good", {{0, 1, 0}}, {}}));
    EXPECT_EQ(mesh.GetBlendShapeIndex("good"), 0);
    EXPECT_EQ(mesh.GetBlendShapeIndex("missing"), -1);
}
