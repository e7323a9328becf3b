/*
 * Checks WorldShape, the world-space sphere, box and capsule, through its overlap answers, closest
 * points, box axes and in-place box writing. Overlaps is first held to hand-computed pairs, then
 * to random box pairs whose answer comes from a second route: the twelve edges of each box, tested
 * as capsules of no radius. That route leans on the capsule-against-box answer, so the hand-made
 * capsule pairs support the random test as well. The last two tests compare quicker ways of
 * building a box with the plain one, which rotates the three unit vectors and passes them to Box.
 */
#include "engine/math/Quaternion.h"
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Builds a box from a rotation by turning the unit x, y and z vectors into its three axes. The
// half extents count along those turned axes, not along the world's.
WorldShape AxisBox(const Vector3& center, const Vector3& half, const Quaternion& rotation = Quaternion::identity()) {
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    return WorldShape::Box(center, axes, half);
}

TEST(WorldShapeTest, OverlapsAnswersKnownPairsOfEveryKind) {
    // Turned 45 degrees about y, a box of half extent 1 reaches sqrt(2) = 1.414 along x through
    // its corner. Against an unturned box reaching 1 the limit is a centre distance of 2.414, so
    // 2.3 overlaps and 2.5 does not.
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    struct Case {
        std::string name;
        WorldShape a;
        WorldShape b;
        bool overlaps;
    };
    // Touching counts as overlap: the spheres at distance 2 have radii summing to 2. The box edge
    // nearest to (1.5, 1.5, 0) is at (1, 1, 0), sqrt(0.5) = 0.707 away, between the radii 0.70 and
    // 0.71. The two turned boxes lie 1.9 * 1.414 = 2.69 apart along a face axis they share, more
    // than their summed half extents of 2, although their bounds, reaching 1.414 each, still meet
    // on x and z. The crossed capsules pass 0.5 apart, against summed radii of 0.6 and 0.4.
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
        // The answer must not depend on which shape is given first, so pairs of different kinds
        // are asked both ways round.
        EXPECT_EQ(WorldShape::Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

// Two boxes meet exactly when an edge of one touches the other: an answer found without the
// separating-axis test, to check it on many random pairs (pairs within 0.01 of touching skipped).
bool EdgeTouches(const WorldShape& a, const WorldShape& b) {
    // Both directions are needed: when a small box lies wholly inside a large one, only the small
    // one's edges touch the other, because the large one's edges stay outside it.
    for (const WorldShape* from : {&a, &b}) {
        const WorldShape& into = from == &a ? b : a;
        Vector3 corners[8];
        // The low three bits of i choose the sign along each axis, so corner 5 (binary 101) is +x,
        // -y, +z.
        for (int i = 0; i < 8; ++i) {
            corners[i] = from->center + from->axes[0] * (i & 1 ? from->halfExtents.x : -from->halfExtents.x) +
                         from->axes[1] * (i & 2 ? from->halfExtents.y : -from->halfExtents.y) +
                         from->axes[2] * (i & 4 ? from->halfExtents.z : -from->halfExtents.z);
        }
        // Corners that differ in a single bit share an edge. Skipping bits already set visits each
        // edge once, from its lower corner: corner 1 leads to 3 and 5, corner 7 to none, 12 edges
        // in all.
        for (int i = 0; i < 8; ++i) {
            for (int bit : {1, 2, 4}) {
                if (i & bit) continue;
                // A capsule of radius 0 is the bare edge segment, so this asks the
                // capsule-against-box question and never the box-against-box one being checked.
                if (WorldShape::Overlaps(WorldShape::Capsule(corners[i], corners[i | bit], 0), into)) return true;
            }
        }
    }
    return false;
}

TEST(WorldShapeTest, BoxPairsAgreeWithAnEdgeTestOnRandomPairs) {
    // The fixed seed repeats the same sequence on each run, so a pair number in a failure message
    // can be found again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto randomBox = [&] {
        const Quaternion rotation = Quaternion::Euler(unit(random) * 360, unit(random) * 360, unit(random) * 360);
        // Centres fall within 2 of the origin on each axis and half extents run from 0.2 to 1.2,
        // which yields a good share of both meeting and separate pairs. The smallest extent stays
        // positive when a box is later shrunk by 0.01.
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
        // If even the shrunken boxes touch, the real ones surely do; if even the grown ones stay
        // apart, so do the real ones. Where the two answers differ, the pair is too close to
        // touching for rounding to be ruled out, and it is left uncounted.
        const bool surely = EdgeTouches(make(ca, ra, -0.01f), make(cb, rb, -0.01f));
        const bool possibly = EdgeTouches(make(ca, ra, 0.01f), make(cb, rb, 0.01f));
        if (surely != possibly) continue;
        ++checked;
        overlapping += surely ? 1 : 0;
        EXPECT_EQ(WorldShape::Overlaps(make(ca, ra, 0), make(cb, rb, 0)), surely) << "pair " << i;
    }
    // Without these floors the test could pass while skipping nearly everything or seeing one
    // outcome only. They ask for more than 750 settled pairs, with over 100 overlapping and over
    // 100 apart.
    EXPECT_GT(checked, 750);
    EXPECT_GT(overlapping, 100);
    EXPECT_LT(overlapping, checked - 100);
}

TEST(WorldShapeTest, ClosestPointOfEachKind) {
    const WorldShape box = AxisBox({0, 0, 0}, {1, 2, 3});
    // Each coordinate is clamped to its own half extent: 5 becomes 1, 0.5 stays, -9 becomes -3. A
    // point already inside comes back unchanged, not pushed to the surface.
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, -9}), (Vector3{1, 0.5f, -3}));
    EXPECT_EQ(box.ClosestPoint({0.5f, 0.5f, 0.5f}), (Vector3{0.5f, 0.5f, 0.5f}));
    const WorldShape capsule = WorldShape::Capsule({0, 0, 0}, {0, 0, 4}, 0.5f);
    // The nearest point of the segment is (0, 0, 2), and the answer lies 0.5 from it towards the
    // asked point. Beyond the end, the segment stops at z = 4 and the round cap adds 0.5, giving
    // 4.5.
    const Vector3 side = capsule.ClosestPoint({3, 0, 2});
    EXPECT_NEAR(side.x, 0.5f, 1e-5f);
    EXPECT_NEAR(side.z, 2.0f, 1e-5f);
    const Vector3 end = capsule.ClosestPoint({0, 0, 10});
    EXPECT_NEAR(end.z, 4.5f, 1e-5f);
}

// A box's axes from a rotation are the rotation's images of x, y and z to the last bit (zero signs
// included), whether or not the rotation turns about y alone: turns about y of every size and sign,
// with zeros of either sign, ones too small or too large for the short road, lengths other than
// one, and rotations about other axes.
TEST(WorldShapeTest, BoxAxesAreTheRotatedUnitVectorsBitForBit) {
    // In float, 1e-30 squared underflows to zero and 3e20 squared overflows to infinity, so these
    // entries strain any product of two components. The entry with x = 1e-30 turns almost about y,
    // yet its x is not zero.
    std::vector<Quaternion> rotations = {Quaternion::identity(),
                                         {-0.0f, 0.6f, -0.0f, 0.8f},
                                         {0.0f, -0.6f, -0.0f, 0.8f},
                                         {-0.0f, 0.6f, 0.0f, -0.8f},
                                         {0.0f, 1.0f, 0.0f, 0.0f},
                                         {0.0f, -0.0f, 0.0f, -1.0f},
                                         {0.0f, 1e-20f, 0.0f, 1.0f},
                                         {0.0f, 1.0f, 0.0f, 1e-30f},
                                         {0.0f, 1e-30f, 0.0f, 1e-30f},
                                         {0.0f, 3e20f, 0.0f, 1.0f},
                                         {0.0f, 3.0f, 0.0f, 0.5f},
                                         {1e-30f, 0.6f, 0.0f, 0.8f},
                                         Quaternion::Euler(30, 40, 0),
                                         Quaternion::Euler(0, 40, 12),
                                         Quaternion::AngleAxis(90, Vector3::right())};
    // A rotation's quaternion holds half the angle and so repeats only after 720 degrees; this
    // range reaches both signs of w. The extra 0.37 adds angles off the round multiples of five.
    for (int degrees = -720; degrees <= 720; degrees += 5) {
        rotations.push_back(Quaternion::AngleAxis(static_cast<float>(degrees) + 0.37f, Vector3::up()));
        rotations.push_back(Quaternion::AngleAxis(static_cast<float>(degrees), Vector3::up()));
        // Composed as a transform under an unturned parent does.
        rotations.push_back(Quaternion::identity() * Quaternion::AngleAxis(static_cast<float>(degrees), Vector3::down()));
    }
    std::mt19937 random(17);
    std::uniform_real_distribution<float> part(-1.0f, 1.0f);
    // y and w are drawn independently and not normalised, so these quaternions have many lengths
    // other than one.
    for (int i = 0; i < 500; ++i) rotations.push_back({0.0f, part(random), 0.0f, part(random)});
    // Comparing floats with == would let -0.0 pass for 0.0; their bit patterns differ.
    const auto bits = [](const Vector3& v) {
        return std::vector<std::uint32_t>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                          std::bit_cast<std::uint32_t>(v.z)};
    };
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        const Quaternion& q = rotations[i];
        Vector3 axes[3];
        WorldShape::AxesOf(q, axes);
        const Vector3 expected[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
        for (int a = 0; a < 3; ++a) {
            // ASSERT stops at the first mismatch, so one broken rotation does not bury the log
            // under hundreds of others.
            ASSERT_EQ(bits(axes[a]), bits(expected[a])) << "rotation " << i << " (" << q.x << ", " << q.y << ", " << q.z << ", "
                                                        << q.w << ") axis " << a;
        }
    }
}

// A box written in place over any earlier shape is the box Box() makes, field for field.
TEST(WorldShapeTest, ABoxSetInPlaceIsTheBoxBoxMakes) {
    const Quaternion rotation = Quaternion::AngleAxis(-33.3f, Vector3::up());
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    const WorldShape expected = WorldShape::Box({1.5f, -2, 7}, axes, {0.5f, 0.25f, 2});
    // The loop variable is a copy, so each pass starts from a different earlier shape: a capsule,
    // a sphere, then the finished box itself.
    for (WorldShape shape : {WorldShape::Capsule({1, 2, 3}, {4, 5, 6}, 0.7f), WorldShape::Sphere({-3, 0, 9}, 2), expected}) {
        shape.SetBox({1.5f, -2, 7}, rotation, {0.5f, 0.25f, 2});
        EXPECT_EQ(shape.kind, expected.kind);
        EXPECT_EQ(shape.center, expected.center);
        for (int a = 0; a < 3; ++a) EXPECT_EQ(shape.axes[a], expected.axes[a]);
        EXPECT_EQ(shape.halfExtents, expected.halfExtents);
        // A box does not need the radius or segment to describe it, but values left from the
        // capsule or sphere would show up here.
        EXPECT_EQ(shape.radius, expected.radius);
        EXPECT_EQ(shape.segmentA, expected.segmentA);
        EXPECT_EQ(shape.segmentB, expected.segmentB);
        EXPECT_EQ(shape.bounds, expected.bounds);
    }
}

} // namespace
