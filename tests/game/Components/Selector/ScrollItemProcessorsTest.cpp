/*
 * Checks how the item effects (size, alpha, position, rotation) turn an item's scroll value into
 * visible changes. Most tests fill a config, let the fixture's container build a modifier from it,
 * process an item and read the item's rectangle or canvas group back. The modifier creates a
 * processor for each config whose kind has a binding and runs them in list order. Constant curves
 * take the scroll value out of the sum, so that a test sees the arithmetic of one effect alone.
 * The failure tests capture the log, since a wrong config, a missing curve or a missing rectangle
 * is reported there while the other effects go on.
 */
#include "game/Components/Selector/SelectorFixture.h"

#include "support/AllocationCounter.h"
#include "engine/support/TestFolders.h"

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/AlphaProcessor.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/AnchoredPositionProcessor.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/RotationProcessor.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/SizeProcessor.h"
#include "game/Components/Selector/Core/ScrollItemModifier.h"
#include "game/support/RotationConfigTestAccess.h"

#include "engine/assets/AssetReader.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace selectortest {

using game::ScrollItemProcessorType;

// Configs are handed over by address, so each test keeps them as locals that outlive the
// processing. The returned modifier is a plain pointer that the tests don't delete.
class ScrollItemProcessorsTest : public SelectorFixture {
protected:
    // A modifier from the container, initialised with the configs.
    game::ScrollItemObjectModifier* Pipeline(std::vector<const game::ScrollItemProcessorConfig*> configs) {
        // Resolving through the container, instead of constructing the modifier, also exercises
        // the bindings that the processors are created from.
        auto* modifier = container->Resolve<game::ScrollItemObjectModifier>();
        // A failed expectation here doesn't end the test, so Initialize still runs on whatever was
        // resolved.
        EXPECT_NE(dynamic_cast<game::ScrollItemModifier*>(modifier), nullptr);
        modifier->Initialize(std::move(configs));
        return modifier;
    }
};

// A curve that tells inputs apart: v = 2x + 3 over -1..1 (so v(-1) = 1, v(0) = 3, v(1) = 5).
engine::AnimationCurve Probe() { return engine::AnimationCurve::Linear(-1.0f, 1.0f, 1.0f, 5.0f); }

// The value is limited to -1..1 before the curve is read, and the absolute option drops its sign.
// With the probe curve 2x + 3 each input has its own result: -3 is cut to -1 and gives 1, while -3
// with the absolute option becomes 1 and gives 5.
TEST_F(ScrollItemProcessorsTest, TheScrollValueIsCutToOneAndMadePositiveOnRequest) {
    struct Case {
        float scrollValue;
        bool absolute;
        float expectedScale;
    };
    // The pairs at -0.5 tell the two modes apart: 2 x -0.5 + 3 = 2 with the sign kept, 2 x 0.5 + 3
    // = 4 without it. The entries at -1 and 1 show that the ends themselves are in range.
    const Case cases[] = {
        {-3.0f, false, 1.0f}, {-1.0f, false, 1.0f}, {-0.5f, false, 2.0f}, {0.0f, false, 3.0f}, {0.25f, false, 3.5f},
        {1.0f, false, 5.0f},  {7.0f, false, 5.0f},  {-3.0f, true, 5.0f},  {-0.5f, true, 4.0f}, {0.5f, true, 4.0f},
    };
    for (const Case& c : cases) {
        game::SizeConfig size;
        size.curve = Probe();
        size.useAbsoluteScrollValue = c.absolute;
        auto* modifier = Pipeline({&size});
        TestItem* item = MakeItem("Item", c.scrollValue);
        modifier->ProcessObject(item);
        EXPECT_NEAR(item->ItemRect()->localScale().x, c.expectedScale, 1e-4f) << c.scrollValue << " abs " << c.absolute;
        EXPECT_NEAR(item->ItemRect()->localScale().y, c.expectedScale, 1e-4f) << c.scrollValue;
        // Depth stays at 1 because the size effect scales the flat axes and leaves z alone.
        EXPECT_FLOAT_EQ(item->ItemRect()->localScale().z, 1.0f);
        // Compared exactly, since the value must be the one that was stored, with no rounding from
        // the cut.
        EXPECT_EQ(item->ScrollValue(), c.scrollValue); // the item's own value is not cut
    }
}

// The curve is lopsided on purpose: -0.5 gives 0.5 on the left slope and 0.5 gives 1 - 0.8 x 0.5 =
// 0.6 on the right. A value that had lost its sign would give 0.6 for both. The input -2 is cut to
// -1 and ends at 0.
TEST_F(ScrollItemProcessorsTest, AlphaFollowsTheCurve) {
    game::AlphaConfig alpha;
    alpha.curve = Line({{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.2f}});
    auto* modifier = Pipeline({&alpha});
    const std::pair<float, float> cases[] = {{-2.0f, 0.0f}, {-0.5f, 0.5f}, {0.0f, 1.0f}, {0.5f, 0.6f}, {1.0f, 0.2f}};
    for (const auto& [scrollValue, expected] : cases) {
        TestItem* item = MakeItem("Item", scrollValue);
        modifier->ProcessObject(item);
        EXPECT_NEAR(item->ItemCanvasGroup()->alpha(), expected, 1e-4f) << scrollValue;
    }
    // No canvas group: nothing to fade, nothing logged.
    testsupport::LogCapture log;
    // The last argument leaves the canvas group off. With these settings the processor must
    // neither add one nor complain.
    TestItem* bare = MakeItem("Bare", 0.0f, false);
    modifier->ProcessObject(bare);
    EXPECT_EQ(bare->ItemCanvasGroup(), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

// On a chosen axis the result is base + offset x curve value; on the other axis it is the base
// alone. The item's former position plays no part on either axis.
TEST_F(ScrollItemProcessorsTest, PositionIsTheBasePlusTheOffsetOnTheChosenAxes) {
    struct Case {
        engine::Vector2 base;
        engine::Vector2 offset;
        bool useX;
        bool useY;
        float curveValue;
        engine::Vector2 expected;
    };
    // Second entry: x = 10 + 100 x -1 = -90, while y is not chosen and stays at the base, -20. The
    // fourth entry has a curve value of 2, giving 10 + 200 = 210 and -20 + 80 = 60, so the curve's
    // output is not limited to 1 the way its input is.
    const Case cases[] = {
        {{0.0f, 0.0f}, {100.0f, 0.0f}, true, false, 0.5f, {50.0f, 0.0f}}, // the defaults
        {{10.0f, -20.0f}, {100.0f, 40.0f}, true, false, -1.0f, {-90.0f, -20.0f}},
        {{10.0f, -20.0f}, {100.0f, 40.0f}, false, true, 0.25f, {10.0f, -10.0f}},
        {{10.0f, -20.0f}, {100.0f, 40.0f}, true, true, 2.0f, {210.0f, 60.0f}},
        {{5.0f, 6.0f}, {100.0f, 40.0f}, false, false, 1.0f, {5.0f, 6.0f}},
    };
    for (const Case& c : cases) {
        game::AnchoredPositionConfig position;
        position.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, c.curveValue);
        // Base, offset and axis switches are read through getters, so the test fills them by
        // loading JSON. The JSON has no curve, and the one set just before stays in force.
        position.Deserialize(engine::AssetReader(nlohmann::json{{"_basePosition", {{"x", c.base.x}, {"y", c.base.y}}},
                                                                {"_maxOffset", {{"x", c.offset.x}, {"y", c.offset.y}}},
                                                                {"_useXAxis", c.useX},
                                                                {"_useYAxis", c.useY}},
                                                 "AnchoredPosition.json"));
        auto* modifier = Pipeline({&position});
        TestItem* item = MakeItem("Item", 0.3f);
        item->ItemRect()->SetAnchoredPosition({333.0f, -444.0f}); // replaced whatever it was
        modifier->ProcessObject(item);
        EXPECT_NEAR(item->ItemRect()->anchoredPosition().x, c.expected.x, 1e-3f) << c.curveValue;
        EXPECT_NEAR(item->ItemRect()->anchoredPosition().y, c.expected.y, 1e-3f) << c.curveValue;
    }
    // A config that was never loaded moves items sideways by up to 100 and leaves y at the base.
    game::AnchoredPositionConfig defaults;
    EXPECT_EQ(defaults.BasePosition(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(defaults.MaxOffset(), (engine::Vector2{100.0f, 0.0f}));
    EXPECT_TRUE(defaults.UseXAxis());
    EXPECT_FALSE(defaults.UseYAxis());
}

// The angle is curve value x maxRotation and replaces the chosen axis instead of adding to it:
// 0.25 x 360 = 90 on z, not 30 + 90. The other two axes keep their starting angles.
TEST_F(ScrollItemProcessorsTest, RotationSetsOneAxisAndKeepsTheOthers) {
    struct Case {
        int axis;
        float maxRotation;
        float curveValue;
        engine::Vector3 expected; // from a start of (10, 20, 30)
    };
    // The axis index counts x, y, z from 0. The last entry turns y to -1 x 40 = -40, so a negative
    // curve value turns the other way.
    const Case cases[] = {
        {2, 360.0f, 0.25f, {10.0f, 20.0f, 90.0f}}, // the defaults
        {2, 360.0f, -0.1f, {10.0f, 20.0f, -36.0f}},
        {0, 40.0f, 0.5f, {20.0f, 20.0f, 30.0f}},
        {1, 40.0f, -1.0f, {10.0f, -40.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        game::RotationConfig rotation;
        rotation.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, c.curveValue);
        rotation.Deserialize(engine::AssetReader(nlohmann::json{{"_rotationAxisIndex", c.axis}}, "Rotation.json"));
        // Set after the load, so that the load can't replace the case's value.
        rotation.maxRotation = c.maxRotation;
        auto* modifier = Pipeline({&rotation});
        TestItem* item = MakeItem("Item", 0.0f);
        item->ItemRect()->SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
        modifier->ProcessObject(item);
        modifier->ProcessObject(item); // the same item twice: the same result
        const engine::Quaternion expected = engine::Quaternion::Euler(c.expected);
        const engine::Quaternion actual = item->ItemRect()->localRotation();
        // A quaternion and its negation describe the same rotation, so the size of the dot product
        // is compared: 1 means equal whichever sign came out. This also avoids comparing Euler
        // angles, where -36 and 324 degrees are the same turn.
        const float dot = std::fabs(expected.x * actual.x + expected.y * actual.y + expected.z * actual.z + expected.w * actual.w);
        EXPECT_NEAR(dot, 1.0f, 1e-5f) << "axis " << c.axis << " v " << c.curveValue;
    }
    EXPECT_EQ(game::RotationConfig().RotationAxisIndex(), 2);
    EXPECT_FLOAT_EQ(game::RotationConfig().maxRotation, 360.0f);
}

// The processor checks the index itself and doesn't rely on the load having refused it. The log
// must carry the bad index and the item's name, and the 30 degree tilt must survive although the
// curve asks for a turn.
TEST_F(ScrollItemProcessorsTest, AnAxisOutsideTheThreeIsRefusedWithoutTurning) {
    game::RotationConfig rotation;
    rotation.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.5f);
    game::RotationConfigTestAccess::SetRotationAxisIndex(rotation, 3); // an index its asset's load refuses
    auto* modifier = Pipeline({&rotation});
    TestItem* item = MakeItem("Tilted", 0.0f);
    item->ItemRect()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    testsupport::LogCapture log;
    modifier->ProcessObject(item);
    EXPECT_TRUE(log.Has({"[RotationProcessor]", "3", "Tilted"}));
    EXPECT_NEAR(item->ItemRect()->localEulerAngles().z, 30.0f, 1e-3f);
}

// Each processor writes its own property outright, so list order matters just where two of them
// share a property. Scale shows it: 0.8 is written first, then 1.5 replaces it. Multiplying the
// two would have left 1.2.
TEST_F(ScrollItemProcessorsTest, EffectsRunInListOrderAndEachLeavesTheOthersAlone) {
    game::SizeConfig size;
    size.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.8f);
    game::AlphaConfig alpha;
    alpha.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.4f);
    // Opened before the pipeline is built, because the count is logged while the processors are
    // being created.
    testsupport::LogCapture log(engine::LogLevel::Info);
    auto* modifier = Pipeline({&size, &alpha});
    ASSERT_EQ(modifier->Processors().size(), 2u);
    EXPECT_NE(dynamic_cast<game::SizeProcessor*>(modifier->Processors()[0]), nullptr);
    EXPECT_NE(dynamic_cast<game::AlphaProcessor*>(modifier->Processors()[1]), nullptr);
    EXPECT_TRUE(log.Has({"CreateProcessors: 2"}));

    // Two size effects: the later one wins.
    game::SizeConfig bigger;
    bigger.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 1.5f);
    // A processor can join after Initialize. It goes to the end of the list and therefore has the
    // last word on the scale.
    modifier->AddProcessor(&bigger);
    TestItem* item = MakeItem("Item", 0.0f);
    item->ItemRect()->SetAnchoredPosition({7.0f, 8.0f});
    modifier->ProcessObject(item);
    EXPECT_FLOAT_EQ(item->ItemRect()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(item->ItemCanvasGroup()->alpha(), 0.4f);
    EXPECT_EQ(item->ItemRect()->anchoredPosition(), (engine::Vector2{7.0f, 8.0f}));
}

// One failing effect must not stop those after it. Alpha stands last in the list, behind four that
// can't do their work, and still sets 0.3.
TEST_F(ScrollItemProcessorsTest, MissingPiecesAreLoggedAndTheOtherEffectsStillRun) {
    game::SizeConfig noCurve;
    game::AnchoredPositionConfig position;
    position.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 1.0f);
    game::RotationConfig rotation;
    rotation.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 1.0f);
    game::SizeConfig size;
    size.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.5f);
    game::AlphaConfig alpha;
    alpha.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.3f);
    // One size config lacks a curve and the other has one, so that the missing curve and the
    // missing rectangle can both be reported for the same kind in one pass.
    auto* modifier = Pipeline({&noCurve, &position, &rotation, &size, &alpha});

    // Capture begins after the pipeline is built, so the messages below come from processing the
    // item, not from setting the effects up.
    testsupport::LogCapture log;
    TestItem* item = MakeItem("Flat", 0.0f);
    // The object still has its RectTransform; the item just stops offering it. That is why the
    // scale can be read from the transform at the end to show it was left alone.
    item->withRect = false;
    modifier->ProcessObject(item);
    EXPECT_TRUE(log.Has({"No curve configured for SizeProcessor"}));
    EXPECT_TRUE(log.Has({"AnchoredPositionProcessor requires RectTransform component on Flat"}));
    EXPECT_TRUE(log.Has({"RotationProcessor requires RectTransform component on Flat"}));
    EXPECT_TRUE(log.Has({"SizeProcessor requires RectTransform component on Flat"}));
    EXPECT_FLOAT_EQ(item->ItemCanvasGroup()->alpha(), 0.3f); // the alpha effect still ran
    EXPECT_EQ(item->transform()->localScale(), engine::Vector3::one());
}

// Two layers check a config: the base wants some curve config, the concrete processor wants its
// own kind. A size config satisfies the first and fails the second for the other three kinds.
TEST_F(ScrollItemProcessorsTest, AConfigOfAnotherKindIsReported) {
    struct Case {
        game::BaseCurveProcessor* processor;
        std::string expected;
    };
    // Built by hand because the container picks the processor from the config's kind, so a
    // mismatch like these wouldn't arise through the pipeline.
    game::AlphaProcessor alphaProcessor;
    game::AnchoredPositionProcessor positionProcessor;
    game::RotationProcessor rotationProcessor;
    game::SizeProcessor sizeProcessor;
    const Case cases[] = {
        {&alphaProcessor, "AlphaProcessor requires AlphaConfig, but received SizeConfig"},
        {&positionProcessor, "AnchoredPositionProcessor requires AnchoredPositionConfig, but received SizeConfig"},
        {&rotationProcessor, "RotationProcessor requires RotationConfig, but received SizeConfig"},
    };
    game::SizeConfig size;
    size.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.5f);
    for (const Case& c : cases) {
        // A new capture for each processor keeps the messages of one case out of the next.
        testsupport::LogCapture log;
        c.processor->Initialize(&size);
        EXPECT_TRUE(log.Has({c.expected})) << c.expected;
        EXPECT_FALSE(log.Has({"BaseCurveProcessor"})); // a curve config: the base is content
        TestItem* item = MakeItem("Item", 0.0f);
        c.processor->Process(item); // its own config is missing: nothing changes
        EXPECT_EQ(item->transform()->localScale(), engine::Vector3::one());
        EXPECT_FLOAT_EQ(item->ItemCanvasGroup()->alpha(), 1.0f);
        EXPECT_EQ(item->ItemRect()->anchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
    }
    // A config that is no curve config at all, and none.
    class PlainConfig : public game::ScrollItemProcessorConfig {
    public:
        ScrollItemProcessorType Type() const override { return ScrollItemProcessorType::Custom; }
    } plain;
    testsupport::LogCapture log;
    // This config fails both checks, and each layer logs its own message. Both name the concrete
    // class that was received, not its base.
    sizeProcessor.Initialize(&plain);
    EXPECT_TRUE(log.Has({"BaseCurveProcessor requires BaseCurveConfig, but received PlainConfig"}));
    EXPECT_TRUE(log.Has({"SizeProcessor requires SizeConfig, but received PlainConfig"}));
    sizeProcessor.Initialize(nullptr);
    EXPECT_TRUE(log.Has({"SizeProcessor requires SizeConfig, but received "}));
}

// Destroy takes effect at the end of the frame, and no frame runs here, so the item can still be
// read although it counts as destroyed.
TEST_F(ScrollItemProcessorsTest, MissingAndDestroyedItemsAreSkippedQuietly) {
    game::SizeConfig size;
    size.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.5f);
    auto* modifier = Pipeline({&size});
    TestItem* item = MakeItem("Doomed", 0.0f);
    engine::GameObject::Destroy(item->gameObject());
    testsupport::LogCapture log(engine::LogLevel::Info);
    modifier->ProcessObject(item);
    modifier->ProcessObject(nullptr);
    // Goes past the modifier, which shows that the processor has a check of its own and doesn't
    // lean on its caller's.
    modifier->Processors()[0]->Process(item);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(item->transform()->localScale(), engine::Vector3::one());
}

// The kind is the key for looking up a processor. The two kinds without a binding stand before and
// after the size config, so a failed lookup must neither end the loop nor leave an empty entry in
// the list.
TEST_F(ScrollItemProcessorsTest, KindsWithoutAProcessorAreSkipped) {
    class KindConfig : public game::ScrollItemProcessorConfig {
    public:
        explicit KindConfig(ScrollItemProcessorType type) : _type(type) {}
        ScrollItemProcessorType Type() const override { return _type; }
        ScrollItemProcessorType _type;
    };
    KindConfig none(ScrollItemProcessorType::None);
    KindConfig custom(ScrollItemProcessorType::Custom);
    game::SizeConfig size;
    size.curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.5f);
    testsupport::LogCapture log(engine::LogLevel::Info);
    auto* modifier = Pipeline({&none, &size, &custom});
    ASSERT_EQ(modifier->Processors().size(), 1u);
    EXPECT_TRUE(log.Has({"No binding found for", "with param None"}));
    EXPECT_TRUE(log.Has({"No binding found for", "with param Custom"}));
    EXPECT_TRUE(log.Has({"CreateProcessors: 1"}));
}

// Effects run for every item in every frame, so a single allocation here would be repeated
// constantly. All four kinds are in the list, and everything that may allocate, such as the names
// and the items, is made before the counter starts.
TEST_F(ScrollItemProcessorsTest, ProcessingAllocatesNothing) {
    game::AlphaConfig alpha;
    alpha.curve = Line({{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}});
    game::AnchoredPositionConfig position;
    position.curve = engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f);
    game::RotationConfig rotation;
    rotation.curve = engine::AnimationCurve::Linear(-1.0f, -0.1f, 1.0f, 0.1f);
    game::SizeConfig size;
    size.curve = Line({{-1.0f, 0.5f}, {0.0f, 1.0f}, {1.0f, 0.5f}});
    auto* modifier = Pipeline({&alpha, &position, &rotation, &size});
    std::vector<TestItem*> items;
    for (int i = 0; i < 5; ++i) items.push_back(MakeItem("Item" + std::to_string(i), -1.0f + 0.5f * static_cast<float>(i)));
    modifier->ProcessObject(items[0]); // first use settles each rectangle
    for (TestItem* item : items) modifier->ProcessObject(item);
    testsupport::AllocationCounter counter;
    for (int round = 0; round < 10; ++round) {
        for (TestItem* item : items) {
            // The shift makes each round evaluate the curves at new inputs. Ten rounds add 0.1,
            // which takes the last item from 1 to about 1.1, so the cut at the end of the range is
            // covered too.
            item->OnScrollValueChanged(0.01f);
            modifier->ProcessObject(item);
        }
    }
    EXPECT_EQ(counter.Count(), 0u);
}

} // namespace selectortest
