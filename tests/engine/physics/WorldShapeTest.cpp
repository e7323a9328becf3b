#include "engine/math/Quaternion.h"
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

WorldShape AxisBox(const Vector3& center, const Vector3& half, const Quaternion& rotation = Quaternion::identity()) {
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    return WorldShape::Box(center, axes, half);
}

TEST(WorldShapeTest, OverlapsAnswersKnownPairsOfEveryKind) {
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    struct Case {
        std::string name;
        WorldShape a;
        WorldShape b;
        bool overlaps;
    };
    const std::vector<Case> cases = {
        {"spheres just touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2, 0, 0}, 1), true},
        {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2.01f, 0, 0}, 1), false},
        {"sphere off a box edge", AxisBox({0, 0, 0}, {1, 1, 1}), WorldShape::Sphere({1.5f, 1.5f, 0}, 0.70f), false},
        {"sphere on a box edge", AxisBox({0, 0, 0}, {1, 1, 1}), WorldShape::Sphere({1.5f, 1.5f, 0}, 0.71f), true},
        {"sphere inside a box", AxisBox({0, 0, 0}, {5, 5, 5}), WorldShape::Sphere({1, 1, 1}, 0.1f), true},
        {"turned box corner reaches", AxisBox({0, 0, 0}, {1, 1, 1}), AxisBox({2.3f, 0, 0}, {1, 1, 1}, turned), true},
        {"turned box corner short", AxisBox({0, 0, 0}, {1, 1, 1}), AxisBox({2.5f, 0, 0}, {1, 1, 1}, turned), false},
        {"bounds meet, boxes do not", AxisBox({0, 0, 0}, {1, 1, 1}, turned), AxisBox({1.9f, 0, 1.9f}, {1, 1, 1}, turned), false},
        {"capsule across a box", AxisBox({0, 0, 0}, {1, 1, 1}), WorldShape::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f), true},
        {"capsule beside a box", AxisBox({0, 0, 0}, {1, 1, 1}), WorldShape::Capsule({-5, 0, 1.2f}, {5, 0, 1.2f}, 0.19f), false},
        {"capsule end on a box", AxisBox({0, 0, 0}, {1, 1, 1}), WorldShape::Capsule({0, 0, 1.5f}, {0, 0, 5}, 0.5f), true},
        {"crossed capsules", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.3f), WorldShape::Capsule({0, 0.5f, -1}, {0, 0.5f, 1}, 0.3f), true},
        {"crossed capsules apart", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f), WorldShape::Capsule({0, 0.5f, -1}, {0, 0.5f, 1}, 0.2f), false},
        {"parallel capsules", WorldShape::Capsule({0, 0, 0}, {0, 0, 4}, 0.5f), WorldShape::Capsule({0.9f, 0, 1}, {0.9f, 0, 9}, 0.5f), true},
        {"capsule and sphere past its end", WorldShape::Capsule({0, 0, 0}, {0, 0, 4}, 0.5f), WorldShape::Sphere({0, 0, 5.1f}, 0.5f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldShape::Overlaps(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(WorldShape::Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

// Two boxes meet exactly when an edge of one touches the other: an answer found without the
// separating-axis test, to check it on many random pairs (pairs within 0.01 of touching skipped).
bool EdgeTouches(const WorldShape& a, const WorldShape& b) {
    for (const WorldShape* from : {&a, &b}) {
        const WorldShape& into = from == &a ? b : a;
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            corners[i] = from->center + from->axes[0] * (i & 1 ? from->halfExtents.x : -from->halfExtents.x) +
                         from->axes[1] * (i & 2 ? from->halfExtents.y : -from->halfExtents.y) +
                         from->axes[2] * (i & 4 ? from->halfExtents.z : -from->halfExtents.z);
        }
        for (int i = 0; i < 8; ++i) {
            for (int bit : {1, 2, 4}) {
                if (i & bit) continue;
                if (WorldShape::Overlaps(WorldShape::Capsule(corners[i], corners[i | bit], 0), into)) return true;
            }
        }
    }
    return false;
}

TEST(WorldShapeTest, BoxPairsAgreeWithAnEdgeTestOnRandomPairs) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto randomBox = [&] {
        const Quaternion rotation = Quaternion::Euler(unit(random) * 360, unit(random) * 360, unit(random) * 360);
        const Vector3 center{unit(random) * 4 - 2, unit(random) * 4 - 2, unit(random) * 4 - 2};
        const Vector3 half{0.2f + unit(random), 0.2f + unit(random), 0.2f + unit(random)};
        return std::pair{center, std::pair{half, rotation}};
    };
    int checked = 0;
    int overlapping = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto [ca, ra] = randomBox();
        const auto [cb, rb] = randomBox();
        auto make = [](const Vector3& c, const std::pair<Vector3, Quaternion>& r, float grow) {
            return AxisBox(c, r.first + Vector3{grow, grow, grow}, r.second);
        };
        const bool surely = EdgeTouches(make(ca, ra, -0.01f), make(cb, rb, -0.01f));
        const bool possibly = EdgeTouches(make(ca, ra, 0.01f), make(cb, rb, 0.01f));
        if (surely != possibly) continue;
        ++checked;
        overlapping += surely ? 1 : 0;
        EXPECT_EQ(WorldShape::Overlaps(make(ca, ra, 0), make(cb, rb, 0)), surely) << "pair " << i;
    }
    EXPECT_GT(checked, 750);
    EXPECT_GT(overlapping, 100);
    EXPECT_LT(overlapping, checked - 100);
}

TEST(WorldShapeTest, ClosestPointOfEachKind) {
    const WorldShape box = AxisBox({0, 0, 0}, {1, 2, 3});
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, -9}), (Vector3{1, 0.5f, -3}));
    EXPECT_EQ(box.ClosestPoint({0.5f, 0.5f, 0.5f}), (Vector3{0.5f, 0.5f, 0.5f}));
    const WorldShape capsule = WorldShape::Capsule({0, 0, 0}, {0, 0, 4}, 0.5f);
    const Vector3 side = capsule.ClosestPoint({3, 0, 2});
    EXPECT_NEAR(side.x, 0.5f, 1e-5f);
    EXPECT_NEAR(side.z, 2.0f, 1e-5f);
    const Vector3 end = capsule.ClosestPoint({0, 0, 10});
    EXPECT_NEAR(end.z, 4.5f, 1e-5f);
}

} // namespace
