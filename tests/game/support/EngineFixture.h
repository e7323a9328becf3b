#pragma once

#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"
#include "engine/support/TestFolders.h"

#include "game/GameSetup.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/support/ShopDataTestAccess.h"
#include "game/support/ShopSaverTestAccess.h"
#include "game/support/WexoToolKitTestAccess.h"
#include "sdk/StoreSandbox.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"

#include <gtest/gtest.h>

namespace testsupport {

// A headless engine on the fake clock with a fresh data folder; the game's types, templates and
// scenes are registered. Every test starts from a new run.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.016f;

    void SetUp() override {
        engine::EngineSettings settings;
        settings.headless = true;
        settings.assetsRoot = COILFRAY_ASSETS_DIR;
        settings.dataFolder = data.path();
        ASSERT_TRUE(engine::Engine::Initialize(settings));
        game::RegisterGame();
        sdk::StoreSandbox::Reset();
        // The player confirms every sandbox purchase at once; tests of the purchase dialog ask.
        sdk::StoreSandbox::Options().purchase = sdk::SandboxPurchaseOutcome::Success;
        if (answeredAdConsent) engine::StoredSettings::SetInt("AcceptedConcent", 1);
    }

    void TearDown() override {
        engine::Engine::Shutdown();
        engine::SceneManagerTestAccess::ClearRegistrations();
        engine::PrefabTestAccess::Clear();
        engine::AssetRegistryTestAccess::Clear();
        game::WexoToolKitTestAccess::Reset();
        game::ShopSaverTestAccess::Forget();
        game::ShopDataTestAccess::Forget();
        sdk::StoreSandbox::Reset();
    }

    // Presses a key of the simulated keyboard and lets it go, a frame each; the keyboard is added
    // on first use.
    static void PressKey(engine::InputDevice*& keyboard, const char* key) {
        if (!keyboard) keyboard = engine::InputSystem::AddDevice("Keyboard");
        engine::InputSystem::QueueDeltaStateEvent(*keyboard->GetControl(key), engine::InputValue::FromFloat(1));
        Step();
        engine::InputSystem::QueueDeltaStateEvent(*keyboard->GetControl(key), engine::InputValue::FromFloat(0));
        Step();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(FRAME);
    }

    // Steps until the condition holds; false when it still fails after `maxFrames`.
    template <typename Condition>
    static bool StepUntil(Condition condition, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine::Engine::Step(FRAME);
        }
        return condition();
    }

    TempFolder data;
    // Each run is a player who agreed to the ad consent at an earlier launch; a fixture that clears
    // this before SetUp plays the very first launch, which asks.
    bool answeredAdConsent = true;
};

} // namespace testsupport
