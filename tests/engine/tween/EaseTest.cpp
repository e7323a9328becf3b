/*
 * Checks easing as plain functions of time: ease formulas at points worked out by hand, their
 * start and end values, and keyed curves with tangents. No clock runs here; a test passes in a
 * time, plus a duration for an ease, and compares the number that comes back. One table feeds a
 * parameterised test, while the other tests sample or build what they need on the spot. They share
 * no state, so their order does not matter.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;
using engine::EaseFunctions;

namespace {

struct EasePoint {
    Ease ease;
    float time; // of a 2-second tween
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EasePoint; without it a failing parameter prints as raw bytes.
void PrintTo(const EasePoint& p, std::ostream* os) { *os << EnumName(p.ease) << " at " << p.time; }

class EaseAtKnownPoints : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseAtKnownPoints, MatchesTheFormula) {
    const EasePoint point = GetParam();
    EXPECT_NEAR(EaseFunctions::Evaluate(point.ease, point.time, 2.0f), point.expected, 1e-4f) << EnumName(point.ease) << " at " << point.time;
}

// With a duration of 2, time 1 is the midpoint: InCubic gives 0.5 cubed = 0.125 and OutCubic 1 -
// 0.125 = 0.875. InOutQuad is probed in both halves, at a quarter 2 * 0.0625 = 0.125 and at three
// quarters 1 - 0.125 = 0.875.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseAtKnownPoints,
    ::testing::Values(EasePoint{Ease::Linear, 0.5f, 0.25f}, EasePoint{Ease::InQuad, 1.0f, 0.25f}, EasePoint{Ease::OutQuad, 1.0f, 0.75f},
                      EasePoint{Ease::InOutQuad, 0.5f, 0.125f}, EasePoint{Ease::InOutQuad, 1.5f, 0.875f}, EasePoint{Ease::InCubic, 1.0f, 0.125f},
                      EasePoint{Ease::OutCubic, 1.0f, 0.875f}, EasePoint{Ease::InQuart, 1.0f, 0.0625f}, EasePoint{Ease::OutQuint, 1.0f, 0.96875f},
                      EasePoint{Ease::InSine, 1.0f, 1.0f - std::sqrt(0.5f)}, EasePoint{Ease::OutSine, 1.0f, std::sqrt(0.5f)},
                      EasePoint{Ease::InOutSine, 1.0f, 0.5f}, EasePoint{Ease::InExpo, 1.0f, 0.03125f}, EasePoint{Ease::OutExpo, 1.0f, 0.96875f},
                      EasePoint{Ease::InCirc, 1.0f, 1.0f - std::sqrt(0.75f)}, EasePoint{Ease::InBack, 1.0f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
                      EasePoint{Ease::OutBack, 1.0f, 1.0f + 0.25f * (1.70158f - 2.70158f * 0.5f)},
                      EasePoint{Ease::OutBounce, 1.0f, 0.765625f}, EasePoint{Ease::InBounce, 1.0f, 0.234375f},
                      // Unset plays as the default ease, OutQuad.
                      EasePoint{Ease::Unset, 1.0f, 0.75f}));

// Walks the enumerators by number, so an ease placed between Linear and InOutBounce is covered
// without a change here; one outside that range is not.
TEST(Ease, EveryStandardEaseRunsFromZeroToOne) {
    for (int value = static_cast<int>(Ease::Linear); value <= static_cast<int>(Ease::InOutBounce); ++value) {
        const Ease ease = static_cast<Ease>(value);
        EXPECT_NEAR(EaseFunctions::Evaluate(ease, 0.0f, 1.5f), 0.0f, 1e-5f) << EnumName(ease);
        EXPECT_NEAR(EaseFunctions::Evaluate(ease, 1.5f, 1.5f), 1.0f, 1e-5f) << EnumName(ease);
    }
}

TEST(Ease, BackAndElasticOvershootTheirEnd) {
    float backPeak = 0.0f;
    float elasticPeak = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        backPeak = std::max(backPeak, EaseFunctions::Evaluate(Ease::OutBack, t, 1.0f));
        elasticPeak = std::max(elasticPeak, EaseFunctions::Evaluate(Ease::OutElastic, t, 1.0f));
    }
    EXPECT_GT(backPeak, 1.05f);
    EXPECT_GT(elasticPeak, 1.05f);
    // A larger overshoot goes further.
    EXPECT_GT(EaseFunctions::Evaluate(Ease::OutBack, 0.6f, 1.0f, 3.0f), EaseFunctions::Evaluate(Ease::OutBack, 0.6f, 1.0f));
}

// For Flash the fourth argument counts swings up or down: three run 0-1-0-1, two run 0-1-0.
TEST(Ease, FlashEndsAtOneForAnOddCountAndAtZeroForAnEvenCount) {
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::Flash, 1.0f, 1.0f, 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::Flash, 1.0f, 1.0f, 2.0f), 0.0f, 1e-5f);
    // Halfway through the first of three flashes the value is at half its swing.
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::Flash, 1.0f / 6.0f, 1.0f, 3.0f), 0.5f, 1e-4f);
}

// Time over duration would be 0/0 here, so the result cannot come from the plain division.
TEST(Ease, ZeroDurationIsAtTheEnd) { EXPECT_EQ(EaseFunctions::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f); }

TEST(CurveEase, LinearCurveIsAStraightLineAndHoldsItsEnds) {
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(curve.Evaluate(0.3f), 0.3f, 1e-5f);
    // Outside its keys the curve is clamped, not extended: a continued line would give -1 and 2
    // here.
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
}

TEST(CurveEase, HermiteSegmentsFollowTheirTangents) {
    // Flat tangents: a smooth step, 0.5 in the middle, below the line before it.
    const engine::AnimationCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
    // Smooth step at a quarter: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);
    // Keys given out of order are sorted; three keys make two segments.
    const engine::AnimationCurve peak({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(peak.Evaluate(0.5f), 2.0f, 1e-5f);
    // Halfway down the second segment, from 2 at 0.5 to 0 at 1; with flat tangents the midpoint is
    // the plain average.
    EXPECT_NEAR(peak.Evaluate(0.75f), 1.0f, 1e-5f);
    // A curve without keys answers 0 instead of reading a missing key.
    EXPECT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0.0f);
}

} // namespace
