/*
 * Boots the whole game in a 640 by 360 window on its own data folder and plays through the consent
 * question as a player would. The dialog is found among the root objects of the persistent scene,
 * its look is checked by sampling pixels of captured frames, and the answer is given through SDL
 * mouse events. The outcome is then read from the stored settings and from the call list of the ad
 * sandbox, where the order of the calls matters as much as their presence. The engine must be
 * running before the game is registered, and it is shut down before the registrations are cleared.
 */
#include "engine/render/RenderTestSupport.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"
#include "engine/support/TestFolders.h"

#include "game/GameSetup.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/UIElements/Consent/ConsentView.h"
#include "game/support/ShopDataTestAccess.h"
#include "game/support/ShopSaverTestAccess.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "sdk/AdMediationSandbox.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The game's very first launch, drawn by the engine in an offscreen window: the consent dialog asks
// before any ad is started, and the player's click decides what the ad SDK is told.
class ConsentViewRenderTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.016f;
    static constexpr int WINDOW_WIDTH = 640;
    static constexpr int WINDOW_HEIGHT = 360;

    void SetUp() override {
        engine::EngineSettings settings;
        settings.headless = false;
        settings.windowWidth = WINDOW_WIDTH;
        settings.windowHeight = WINDOW_HEIGHT;
        settings.windowTitle = "ConsentViewRenderTest";
        settings.assetsRoot = COILFRAY_ASSETS_DIR;
        settings.dataFolder = data.path();
        // The skip leaves SetUp here, with `started` still false and the game not registered.
        // GoogleTest runs TearDown even then, so the flag keeps it from shutting down an engine
        // that did not start.
        if (!engine::Engine::Initialize(settings)) GTEST_SKIP() << "no OpenGL 3.3 core context here (see the log above)";
        started = true;
        game::RegisterGame();
    }

    void TearDown() override {
        if (started) engine::Engine::Shutdown();
        engine::SceneManagerTestAccess::ClearRegistrations();
        engine::PrefabTestAccess::Clear();
        engine::AssetRegistryTestAccess::Clear();
        game::WexoToolKitTestAccess::Reset();
        game::ShopSaverTestAccess::Forget();
        game::ShopDataTestAccess::Forget();
    }

    // The condition is tested before each step, so one that already holds costs no frame. One that
    // stays false runs exactly `maxFrames` steps, which the test uses as a plain wait. The default
    // of 600 frames of 0.016 s is 9.6 s of game time.
    template <typename Condition>
    static bool StepUntil(Condition condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !condition(); ++i) engine::Engine::Step(FRAME);
        return condition();
    }

    // Looks at root objects only, and passes over one that is being destroyed, so null means that
    // the dialog has closed even if its object is still listed. Callers ask again after stepping
    // instead of keeping the pointer.
    static game::ConsentView* Dialog() {
        for (engine::GameObject* root : engine::World::Instance().PersistentScene()->GetRootGameObjects()) {
            if (auto* view = root->GetComponent<game::ConsentView>(); view && !root->IsDestroying()) return view;
        }
        return nullptr;
    }

    // Averages two opposite corners: (100, 50) and (220, 90) give (160, 70). The cast is
    // unchecked, so the control must sit on an object with a RectTransform.
    static engine::Vector2 Middle(const engine::Component* control) {
        const auto corners = static_cast<engine::RectTransform*>(control->transform())->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // A left click of the window's mouse at `at` (screen pixels from the lower left), through the
    // platform's own event queue, as the player makes it.
    static void Click(const engine::Vector2& at) {
        const int x = static_cast<int>(at.x);
        // SDL counts rows from the top while `at` counts from the bottom, so the row is mirrored:
        // 0 becomes 359, and 100 becomes 259.
        const int y = WINDOW_HEIGHT - 1 - static_cast<int>(at.y);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = x;
        motion.motion.y = y;
        SDL_PushEvent(&motion);
        // A frame runs after each event, so the pointer is already over the control when the
        // button goes down, and press and release fall in different frames.
        engine::Engine::Step(FRAME);
        for (const Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
            SDL_Event button{};
            button.type = type;
            button.button.button = SDL_BUTTON_LEFT;
            button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            button.button.clicks = 1;
            button.button.x = x;
            button.button.y = y;
            SDL_PushEvent(&button);
            engine::Engine::Step(FRAME);
        }
    }

    rendertest::Screenshot Capture(const std::string& name) { return rendertest::CaptureEngineFrame(data.path(), name); }

    // Pixels near white in the box of `control`: its label's glyphs.
    static int WhiteIn(const rendertest::Screenshot& shot, const engine::Component* control) {
        // Counts a pixel only when its three channels are all above 210. The button faces, about
        // (51, 191, 76) and (97, 102, 122), fail that test, so the count comes from the light
        // label and not from the background.
        const auto corners = static_cast<engine::RectTransform*>(control->transform())->GetWorldCorners();
        int white = 0;
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
            for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y) {
                const auto p = shot.AtScreen(static_cast<float>(x), static_cast<float>(y));
                if (p[0] > 210 && p[1] > 210 && p[2] > 210) ++white;
            }
        }
        return white;
    }

    // Holds both the engine's data and the screenshots. As a member it outlives TearDown, so the
    // engine has shut down before the folder object is destroyed.
    testsupport::TempFolder data;
    bool started = false;
};

TEST_F(ConsentViewRenderTest, TheFirstLaunchAsksAndAnAgreementIsStoredAndPassedToTheAdSdk) {
    ASSERT_FALSE(engine::StoredSettings::HasKey("AcceptedConcent"));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    ASSERT_TRUE(StepUntil([] { return Dialog() != nullptr; })) << "the first launch asks";
    // The condition is never true, so this waits the full 30 frames, about half a second, before
    // positions are measured and pixels read.
    StepUntil([] { return false; }, 30);
    game::ConsentView* dialog = Dialog();
    ASSERT_TRUE(dialog->agreeButton && dialog->disagreeButton);
    // The middles are worked out while the dialog exists; `agree` is used again after it has
    // closed, when its button can no longer be asked.
    const engine::Vector2 agree = Middle(dialog->agreeButton.Get());
    const engine::Vector2 decline = Middle(dialog->disagreeButton.Get());
    // `rfind` with position 0 returns 0 only for a text that begins with the given name, so a call
    // is caught whatever its argument is.
    for (const std::string& call : sdk::AdMediationSandbox::Instance().calls()) {
        EXPECT_NE(call.rfind("SetHasUserConsent", 0), 0u) << "no consent is passed before the answer";
        EXPECT_NE(call.rfind("InitializeSdk", 0), 0u) << "the ad SDK does not start before the answer";
    }
    EXPECT_FALSE(engine::StoredSettings::HasKey("AcceptedConcent"));

    const rendertest::Screenshot asking = Capture("consent_asking.png");
    ASSERT_NE(asking.data, nullptr);
    // Sampled 55 pixels left of the middle, and 60 for the other button, to hit the face of the
    // button beside its label.
    const auto agreeColour = asking.AtScreen(agree.x - 55.0f, agree.y);
    EXPECT_TRUE(rendertest::NearRgb(agreeColour, 51, 191, 76, 40)) << "the green Agree button";
    EXPECT_TRUE(rendertest::NearRgb(asking.AtScreen(decline.x - 60.0f, decline.y), 97, 102, 122, 40)) << "the grey No-thanks button";
    EXPECT_GT(WhiteIn(asking, dialog->agreeButton.Get()), 20) << "the Agree label";
    const auto corner = asking.AtScreen(8.0f, 8.0f);
    // Taking the largest channel means that no single colour may be bright, so a strongly coloured
    // corner would fail too.
    EXPECT_LT(std::max({corner[0], corner[1], corner[2]}), 110) << "the screen behind the dialog is dimmed";

    // The player answers once the interface takes input.
    ASSERT_TRUE(StepUntil([] { return engine::EventSystem::current() != nullptr; }, 600));
    Click(agree);
    ASSERT_TRUE(StepUntil([] { return Dialog() == nullptr; }, 60)) << "the dialog closes on the answer";
    // The ad SDK starts some frames after the answer; waiting for it means that the call list
    // below already holds the start.
    ASSERT_TRUE(StepUntil([] { return sdk::AdMediationSandbox::Instance().IsInitialized(); }, 300));

    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(engine::StoredSettings::GetInt("AcceptedConcent", -1), 1);
    sdk::AdMediationSandbox& ads = sdk::AdMediationSandbox::Instance();
    EXPECT_TRUE(ads.HasUserConsent());
    const std::vector<std::string>& calls = ads.calls();
    const auto consent = std::find(calls.begin(), calls.end(), "SetHasUserConsent(true)");
    ASSERT_NE(consent, calls.end());
    // Makes sure that an entry follows before `consent + 1` is read. With the call at index 3 of 4
    // entries, 4 < 4 fails and the test ends here instead of reading past the list.
    ASSERT_LT(std::distance(calls.begin(), consent) + 1, static_cast<std::ptrdiff_t>(calls.size()));
    EXPECT_EQ(*(consent + 1), "SetDoNotSell(true)") << "the ads settings ask for it";
    EXPECT_LT(consent - calls.begin(), std::find(calls.begin(), calls.end(), "InitializeSdk()") - calls.begin()) << "consent before the start";

    // A few more frames get drawn before the capture, and the point that was green must then show
    // something else.
    StepUntil([] { return false; }, 5);
    const rendertest::Screenshot answered = Capture("consent_answered.png");
    ASSERT_NE(answered.data, nullptr);
    EXPECT_FALSE(rendertest::NearRgb(answered.AtScreen(agree.x - 55.0f, agree.y), 51, 191, 76, 40)) << "no dialog on screen any more";
}

} // namespace
