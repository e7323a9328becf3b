/*
 * Checks the scalar maths helpers: rounding, damped motion, noise and interpolation. Expected
 * values are exact where the result is defined by a rule, and tolerances or bounds are used where
 * floats accumulate over many steps. SmoothDamp keeps its state in a velocity the caller passes by
 * reference, so the tests carry it from frame to frame and clear it before a new run.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(MathfTest, RoundToEvenSendsHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        double rounded;
    };
    // Halves go to the even side: 2.5 gives 2 but 3.5 gives 4. At 1e15 a double still has steps of
    // 0.125, so the added 0.5 is a true half and falls to the even 1e15.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7.0, 7}, {1e15 + 0.5, 1e15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToEven(c.value), c.rounded);
    }
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-0.5f), 0);
    // Values an int cannot hold saturate, and NaN becomes 0; a plain cast of either would be
    // undefined behaviour.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTest, OtherRoundingsFollowTheirNames) {
    EXPECT_EQ(Mathf::RoundHalfAwayFromZero(2.5), 3.0);
    EXPECT_EQ(Mathf::RoundHalfAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(Mathf::RoundHalfAwayFromZero(2.49), 2.0);
    // Truncation drops the fraction towards zero, so -1.9 gives -1, while the floor of -1.1 goes
    // down to -2.
    EXPECT_EQ(Mathf::TruncToInt(-1.9f), -1);
    EXPECT_EQ(Mathf::TruncToInt(1.9f), 1);
    EXPECT_EQ(Mathf::FloorToInt(-1.1f), -2);
    EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershootAndMatchesTheSpring) {
    // One step from rest: with omega = 2 / smoothTime and x = omega * dt, the output is
    // target + (change + change*omega*dt) * 1/(1 + x + 0.48x^2 + 0.235x^3).
    float velocity = 0.0f;
    const float smoothTime = 0.5f;
    const float dt = 0.1f;
    const float out = Mathf::SmoothDamp(0.0f, 10.0f, velocity, smoothTime, INFINITY, dt);
    // Here x = 2 / 0.5 * 0.1 = 0.4 and decay is about 0.670, so the first step ends near 10 - 14 *
    // 0.670 = 0.62.
    const float x = 2.0f / smoothTime * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    EXPECT_NEAR(out, 10.0f + (-10.0f + -10.0f * x) * decay, 1e-5f);
    EXPECT_GT(velocity, 0.0f);

    float position = 0.0f;
    // The single step above left a speed behind; this run must start from rest.
    velocity = 0.0f;
    float previous = position;
    // 200 frames are about 3.3 seconds, more than six smooth times, enough to settle within 0.01.
    // The asserts stop at the first frame that passes the target or turns back.
    for (int frame = 0; frame < 200; ++frame) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, smoothTime, INFINITY, 1.0f / 60.0f);
        ASSERT_LE(position, 10.0f) << "overshot at frame " << frame;
        ASSERT_GE(position, previous) << "went back at frame " << frame;
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 0.01f);
    // After about smoothTime the spring has covered most of the way.
    float halfway = 0.0f;
    velocity = 0.0f;
    // 30 frames of 1/60 make 0.5 seconds, exactly one smoothTime.
    for (int frame = 0; frame < 30; ++frame) halfway = Mathf::SmoothDamp(halfway, 10.0f, velocity, smoothTime, INFINITY, 1.0f / 60.0f);
    EXPECT_GT(halfway, 5.0f);
    EXPECT_LT(halfway, 9.9f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeedAndAZeroStep) {
    float velocity = 0.0f;
    float position = 0.0f;
    for (int frame = 0; frame < 60; ++frame) position = Mathf::SmoothDamp(position, 100.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
    EXPECT_LE(position, 5.0f + 0.5f); // about one second at 5 units per second
    // The velocity still holds the loop's speed, yet a step of zero time must return the current
    // value unchanged.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.1f, INFINITY, 0.0f), 3.0f);

    Vector3 v;
    Vector3 p;
    for (int frame = 0; frame < 300; ++frame) p = Mathf::SmoothDamp(p, {3, 0, 4}, v, 0.3f, INFINITY, 1.0f / 60.0f);
    EXPECT_NEAR((p - Vector3{3, 0, 4}).Magnitude(), 0.0f, 1e-3f);
}

TEST(MathfTest, PerlinNoiseIsSmoothBoundedAndHalfOnTheLattice) {
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(0.0f, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    // The extremes start at the opposite ends of the range, so the first sample replaces them.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        // The uneven steps keep the samples mostly off the lattice, where the noise would be 0.5,
        // and take y from -40 to about 102, through both signs.
        const float x = static_cast<float>(i) * 0.137f;
        const float y = static_cast<float>(i) * 0.071f - 40.0f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        low = std::fmin(low, n);
        high = std::fmax(high, n);
        // Continuity: a tiny step changes the value only a little.
        ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f);
        ASSERT_EQ(Mathf::PerlinNoise(x, y), n); // the same input, the same value
    }
    EXPECT_LT(low, 0.3f);  // it really varies
    EXPECT_GT(high, 0.7f);
}

TEST(MathfTest, ScalarHelpers) {
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // With equal bounds there is no span to divide by, and the result is 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    // Lerp clamps the factor 2 to 1; LerpUnclamped goes on past the end.
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // The step of 3 is cut short at the target.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    // -1 wraps round to -1 + 3 = 2. PingPong runs up to 3 and comes back by the remaining 1, also
    // giving 2.
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(4.0f, 3.0f), 2.0f, 1e-6f);
}
