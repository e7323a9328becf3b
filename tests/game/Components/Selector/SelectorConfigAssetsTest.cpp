/*
 * Loads the effect configs through the asset registry and checks the settings they arrive with.
 * One test reads the configs that ship with the game; the other points the registry at a temporary
 * folder to show that a rotation axis outside 0..2 makes the whole load fail.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AlphaConfig.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AnchoredPositionConfig.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/RotationConfig.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/SizeConfig.h"

#include "engine/assets/AssetRegistry.h"

namespace selectortest {

using game::ScrollItemProcessorType;

class SelectorConfigAssetsTest : public testsupport::EngineFixture {};

TEST_F(SelectorConfigAssetsTest, TheShippedConfigsLoadWithTheirKinds) {
    struct Case {
        const char* path;
        ScrollItemProcessorType type;
    };
    const Case cases[] = {
        {"UI/Selector/AlphaConfig", ScrollItemProcessorType::Alpha},
        {"UI/Selector/AnchoredPositionConfig", ScrollItemProcessorType::AnchoredPosition},
        {"UI/Selector/RotationConfig", ScrollItemProcessorType::Rotation},
        {"UI/Selector/SizeConfig", ScrollItemProcessorType::Size},
    };
    for (const Case& c : cases) {
        // Loading by the shared base type shows that the file itself decides which concrete config
        // is created.
        auto* config = engine::AssetRegistry::Load<game::BaseCurveConfig>(c.path);
        ASSERT_NE(config, nullptr) << c.path;
        EXPECT_EQ(config->Type(), c.type) << c.path;
        // With fewer than two keys a curve can't vary, and its effect would look the same at every
        // scroll value.
        EXPECT_GE(config->curve.length(), 2) << c.path;
    }
    // The shipped carousel runs vertically: at scroll value 0.5 the curve gives 0.5, an offset of
    // 0.5 x 300 = 150 on y and none on x.
    auto* position = engine::AssetRegistry::Load<game::AnchoredPositionConfig>("UI/Selector/AnchoredPositionConfig");
    EXPECT_FALSE(position->UseXAxis());
    EXPECT_TRUE(position->UseYAxis());
    EXPECT_FLOAT_EQ(position->MaxOffset().y, 300.0f);
    EXPECT_NEAR(position->curve.Evaluate(0.5f), 0.5f, 1e-5f);
    auto* alpha = engine::AssetRegistry::Load<game::AlphaConfig>("UI/Selector/AlphaConfig");
    EXPECT_TRUE(alpha->useAbsoluteScrollValue);
    EXPECT_TRUE(alpha->CreateCanvasGroupIfMissing());
    EXPECT_NEAR(alpha->curve.Evaluate(0.0f), 1.0f, 1e-5f);
    auto* rotation = engine::AssetRegistry::Load<game::RotationConfig>("UI/Selector/RotationConfig");
    EXPECT_EQ(rotation->RotationAxisIndex(), 2);
    // The class default is 360, so 15 shows that the value came from the asset.
    EXPECT_FLOAT_EQ(rotation->maxRotation, 15.0f);
}

TEST_F(SelectorConfigAssetsTest, ARotationAxisOutsideTheThreeFailsTheLoad) {
    testsupport::TempFolder folder;
    folder.Write("Bad.json", R"({"$type": "RotationConfig", "_rotationAxisIndex": 3})");
    folder.Write("Good.json", R"({"$type": "RotationConfig", "_rotationAxisIndex": 0, "maxRotation": 90})");
    // Both files are written before the registry is pointed at the folder.
    engine::AssetRegistry::SetRoot(folder.path());
    testsupport::LogCapture log;
    EXPECT_EQ(engine::AssetRegistry::Load<game::RotationConfig>("Bad"), nullptr);
    // The message must name both the asset and the field, so that a bad file can be found.
    EXPECT_TRUE(log.Has({"Bad", "_rotationAxisIndex"}));
    auto* good = engine::AssetRegistry::Load<game::RotationConfig>("Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->RotationAxisIndex(), 0);
    // The file leaves this key out, so the field keeps its default.
    EXPECT_TRUE(good->useAbsoluteScrollValue == false);
}

} // namespace selectortest
