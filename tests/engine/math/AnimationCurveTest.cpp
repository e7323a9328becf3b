/*
 * Evaluates animation curves and colour gradients at chosen times and compares the results with
 * values worked out by hand. Both types are built from key lists in code or read from JSON through
 * an AssetReader, which carries the failure state. The curve tests cover interpolation, key order,
 * end times and equality; the gradient tests cover separate colour and alpha tracks, the Fixed
 * mode and colour parsing.
 */
#include "engine/assets/AssetReader.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

using namespace engine;

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAgainstKnownValues) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // Keys are written as time, value, incoming slope, outgoing slope. The ease over a span has s
    // = 0.5 / 2 = 0.25, where the smoothstep gives 0.15625, so the value is 2 + 2 * 0.15625 =
    // 2.3125. An infinite outgoing slope holds the left key's value: at 0.9 the step case is still
    // 1, not on its way to 5.
    const Case cases[] = {
        {"linear middle", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear scaled", AnimationCurve::Linear(2, 10, 4, 20), 3.0f, 15.0f},
        // Flat tangents: the smoothstep 3s^2 - 2s^3.
        {"ease at a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease at the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease over a span", AnimationCurve::EaseInOut(0, 2, 2, 4), 0.5f, 2.3125f},
        // Hermite with slopes: p0=0, m0=2, p1=1, m1=0 at s=0.5 -> 0.5*0 + 0.125*2 + 0.5*1 - 0.125*0 = 0.75.
        {"steep start", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
        {"before the first key", AnimationCurve::Linear(1, 5, 2, 6), -3.0f, 5.0f},
        {"after the last key", AnimationCurve::Linear(1, 5, 2, 6), 9.0f, 6.0f},
        {"a key exactly", AnimationCurve({{0, 0, 0, 0}, {0.5f, 3, 0, 0}, {1, 1, 0, 0}}), 0.5f, 3.0f},
        {"step tangent", AnimationCurve({{0, 1, 0, INFINITY}, {1, 5, 0, 0}}), 0.9f, 1.0f},
        {"empty", AnimationCurve(), 0.5f, 0.0f},
        {"one key", AnimationCurve({{0.3f, 7, 0, 0}}), 0.9f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, KeysStaySortedAndReadFromJson) {
    AnimationCurve curve;
    curve.AddKey(1.0f, 10.0f);
    curve.AddKey(0.0f, 0.0f);
    // AddKey returns the index at which the key landed: 0.5 goes between 0 and 1, so 1.
    EXPECT_EQ(curve.AddKey(0.5f, 2.0f), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[2].time, 1.0f);

    // The keys come in reverse order. Once sorted, the slopes facing the segment are both 1, which
    // makes it the straight line from (0, 0) to (1, 1), so 0.3 evaluates to 0.3.
    const nlohmann::json json = nlohmann::json::parse(
        R"({"keys": [{"time": 1, "value": 1, "inTangent": 1}, {"time": 0, "value": 0, "outTangent": 1}]})");
    AssetReader reader(json, "test.json");
    AnimationCurve read;
    read.Deserialize(reader);
    EXPECT_FALSE(reader.Failed());
    ASSERT_EQ(read.length(), 2);
    EXPECT_EQ(read.keys()[0].time, 0.0f);
    EXPECT_NEAR(read.Evaluate(0.3f), 0.3f, 1e-5f);
}

TEST(AnimationCurveTest, EndsAreTheFirstAndLastKeyTimesAndEqualityComparesKeys) {
    const AnimationCurve curve({{2.0f, 1, 0, 0}, {-1.0f, 0, 0, 0}, {0.5f, 3, 0, 0}});
    EXPECT_EQ(curve.StartTime(), -1.0f);
    EXPECT_EQ(curve.EndTime(), 2.0f);
    // A curve without keys has no times to report and answers 0 for both ends.
    EXPECT_EQ(AnimationCurve().StartTime(), 0.0f);
    EXPECT_EQ(AnimationCurve().EndTime(), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.3f, 7, 0, 0}}).EndTime(), 0.3f);

    // The same keys given in another order make an equal curve; any field of a key tells them apart.
    EXPECT_EQ(curve, AnimationCurve({{0.5f, 3, 0, 0}, {2.0f, 1, 0, 0}, {-1.0f, 0, 0, 0}}));
    // Only the outgoing slope of the middle key differs, 1 instead of 0.
    EXPECT_NE(curve, AnimationCurve({{-1.0f, 0, 0, 0}, {0.5f, 3, 0, 1}, {2.0f, 1, 0, 0}}));
    EXPECT_NE(curve, AnimationCurve({{-1.0f, 0, 0, 0}, {2.0f, 1, 0, 0}}));
    EXPECT_EQ(AnimationCurve(), AnimationCurve());
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // The alpha track ends at 0.5 while the colour track runs to 1. At 0.25 alpha is halfway from
    // 1 to 0, and from 0.5 on it stays 0 while the colour still moves.
    const Gradient gradient({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const Color middle = gradient.Evaluate(0.5f);
    EXPECT_NEAR(middle.r, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.b, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.a, 0.0f, 1e-5f);
    EXPECT_NEAR(gradient.Evaluate(0.25f).a, 0.5f, 1e-5f);
    // Times outside the keys take the nearest end key of either track.
    EXPECT_EQ(gradient.Evaluate(-1.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(gradient.Evaluate(2.0f), Color(0, 0, 1, 0));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());

    Gradient fixed({{Color::red(), 0.3f}, {Color::green(), 0.6f}}, {}, GradientMode::Fixed);
    // Fixed mode does not blend: it takes the colour of the next key at or after the time. 0.4
    // lies past the red key at 0.3, so the green key at 0.6 applies.
    EXPECT_EQ(fixed.Evaluate(0.4f), Color::green());
    EXPECT_EQ(fixed.Evaluate(0.1f), Color::red());
}

TEST(GradientTest, ReadsHexAndObjectColoursAndRejectsBadOnes) {
    const nlohmann::json json = nlohmann::json::parse(R"({"mode": "Blend",
        "colorKeys": [{"color": "#ff0000", "time": 0}, {"color": {"r": 0, "g": 1, "b": 0}, "time": 1}],
        "alphaKeys": [{"alpha": 0.5, "time": 0}]})");
    AssetReader reader(json, "good.json");
    Gradient gradient;
    gradient.Deserialize(reader);
    EXPECT_FALSE(reader.Failed());
    // A single alpha key holds for the whole range, so both ends have alpha 0.5.
    EXPECT_EQ(gradient.Evaluate(0.0f), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(gradient.Evaluate(1.0f), Color(0, 1, 0, 0.5f));

    const nlohmann::json bad = nlohmann::json::parse(R"({"colorKeys": [{"color": "red"}]})");
    AssetReader badReader(bad, "bad.json");
    Gradient broken;
    broken.Deserialize(badReader);
    // A bad colour is reported through the reader; Deserialize itself returns normally.
    EXPECT_TRUE(badReader.Failed());
}
