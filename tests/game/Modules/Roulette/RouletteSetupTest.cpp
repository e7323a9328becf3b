/*
 * Feeds the wheel builder damaged versions of its config asset and checks how it refuses them.
 * Each case writes its text into a folder of its own, points the asset registry there and asks for
 * a wheel under a fresh panel. The builder must return null, log a line naming the asset path and
 * leave the panel without children.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/Roulette/Scripts/RouletteConfig.h"
#include "game/Modules/Roulette/Scripts/RouletteSetup.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"

#include "engine/core/GameObject.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace game;

namespace {

using RouletteSetupTest = testsupport::EngineFixture;

TEST_F(RouletteSetupTest, ADamagedWheelAssetBuildsNoWheelAndSaysWhy) {
    const struct {
        const char* name;
        std::optional<std::string> content;
    } cases[] = {
        {"missing", std::nullopt},
        {"truncated", R"({"$type": "RouletteConfig", "boo)"},
        {"empty object", "{}"},
        {"no boosts", R"({"$type": "RouletteConfig", "boosts": []})"},
        {"boosts of the wrong type", R"({"$type": "RouletteConfig", "boosts": "x2"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder assets;
        // A case without content writes no file at all, which differs from the empty object, a
        // file that exists but holds no fields.
        if (c.content) assets.Write(std::string(RouletteConfig::PATH) + ".json", *c.content);
        engine::AssetRegistryTestAccess::Clear();
        engine::AssetRegistry::SetRoot(assets.path());
        auto* parent = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>("Panel")->transform());
        testsupport::LogCapture log;
        EXPECT_EQ(RouletteSetup::BuildSimpleRoulette(parent), nullptr);
        EXPECT_TRUE(log.Has({"[RouletteSetup]", RouletteConfig::PATH}));
        // A null result alone would not show a half-built wheel left under the panel.
        EXPECT_EQ(parent->childCount(), 0u);
    }
}

} // namespace
