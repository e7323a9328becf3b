/*
 * Checks how an input number is turned into a position on a curve and then into an output range,
 * for one output, for a pair of outputs and for a blend of two curves. The expected values are
 * computed by hand from simple curves. The last test writes a configuration file and loads it
 * through the asset registry, to show that the same mapping works on stored data.
 */
#include "game/Components/Helpers/HeadlessGameFixture.h"

#include "game/Components/CurvedLerp/CurvedValue.h"

#include "engine/assets/AssetRegistry.h"

#include <fstream>

using namespace engine;
using namespace game;

namespace {

// The input is first scaled to 0..1 within `inRange` and held there: 15 becomes 0.5 and gives 150,
// while 0 and 99 stop at the ends.
TEST(CurvedValueTest, MapsThroughTheCurveIntoTheOutputRange) {
    CurvedValue value;
    value.inRange = {10, 20};
    value.outRange = {100, 200};
    value.curve = AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        float input;
        float output;
    };
    for (const Case& c : {Case{10, 100}, Case{15, 150}, Case{20, 200}, Case{0, 100}, Case{99, 200}}) {
        EXPECT_NEAR(value.GetValue(c.input), c.output, 1e-4f) << c.input;
    }
    // A curve that overshoots 1 (or dips below 0) is cut before scaling.
    value.curve = AnimationCurve({{0, -0.5f, 0, 0}, {0.5f, 1.6f, 0, 0}, {1, 1, 0, 0}});
    // At 15 the curve reads 1.6, cut to 1, which gives 200. At 10 it reads -0.5, cut to 0, which
    // gives 100.
    EXPECT_NEAR(value.GetValue(15), 200.0f, 1e-4f);
    EXPECT_NEAR(value.GetValue(10), 100.0f, 1e-4f);
    // An empty input range reads the curve at 0 for every input.
    value.inRange = {5, 5};
    value.curve = AnimationCurve::Linear(0, 0.3f, 1, 1);
    // A range of zero width cannot be divided by; the curve value 0.3 at position 0 gives 100 +
    // 0.3 * 100 = 130.
    EXPECT_NEAR(value.GetValue(-100), 130.0f, 1e-4f);
    EXPECT_NEAR(value.GetValue(100), 130.0f, 1e-4f);
}

TEST(CurvedValueTest, DoubleValuesAndBlendsBetweenCurves) {
    CurvedDoubleValue twice;
    twice.inRange = {0, 10};
    twice.outRangeMin = {0, 4};
    twice.outRangeMax = {10, 20};
    twice.curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Each output has its own range in x and y: halfway, 0..4 gives 2 and 10..20 gives 15.
    EXPECT_EQ(twice.GetValue(5), (Vector2{2, 15}));

    LerpBetweenCurvesValue blend;
    // At 0.25 the ease-in-out gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(blend.GetValue(0.25f, 0.0f), 0.15625f, 1e-5f); // the default ease-in-out
    blend.firstCurve = AnimationCurve::Constant(0, 1, 1);
    blend.secondCurve = AnimationCurve::Constant(0, 1, 3);
    EXPECT_NEAR(blend.GetValue(0.5f, 0.5f), 2.0f, 1e-5f);
    EXPECT_NEAR(blend.GetValue(0.5f, 2.0f), 3.0f, 1e-5f);  // factor 2 behaves as 1
    EXPECT_NEAR(blend.GetValue(0.5f, -1.0f), 1.0f, 1e-5f); // factor -1 behaves as 0
    blend.secondCurve = AnimationCurve::Constant(0, 1, 7); // not cut to 0..1
    EXPECT_NEAR(blend.GetValue(0.5f, 1.0f), 7.0f, 1e-5f);
}

class CurvedValueAssetTest : public helperstest::HeadlessGameFixture {};

TEST_F(CurvedValueAssetTest, LoadsFromAConfigurationFile) {
    const std::filesystem::path root = dataFolder / "assets";
    std::filesystem::create_directories(root / "Tuning");
    std::ofstream(root / "Tuning" / "Zoom.json") << R"({"$type": "CurvedValue", "inRange": {"x": 0, "y": 50},
        "outRange": {"x": 8, "y": 18}, "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}})";
    // The root has to point at the written folder before the load, since the asset path is
    // relative to it.
    AssetRegistry::SetRoot(root);
    auto* zoom = AssetRegistry::Load<CurvedValue>("Tuning/Zoom");
    ASSERT_NE(zoom, nullptr);
    // Input 25 is halfway through 0..50, so the result is 8 + 0.5 * 10 = 13.
    EXPECT_NEAR(zoom->GetValue(25), 13.0f, 1e-4f);
}

} // namespace
