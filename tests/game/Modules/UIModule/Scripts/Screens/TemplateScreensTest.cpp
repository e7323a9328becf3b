/*
 * Drives the win, lose, main and shop screens through the state machine and checks what they show,
 * credit and call. MakeScreen builds a screen object, binds it to a state and lets the test fill
 * in its references before the construction scope ends. Entering that state fades the screen in,
 * and entering another one fades it out; Shown and Hidden check the two end points. Time passes
 * only through the step helpers, so a delay is tested by looking shortly before and shortly after
 * it is due. Ads are fakes whose stored requests the test completes by hand.
 */
#include "game/Modules/UIModule/Scripts/Shop/TemplateShopFixture.h"

#include "game/Modules/UIModule/Scripts/Components/AppearAllItemsAnim.h"
#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"
#include "game/Modules/UIModule/Scripts/Screens/LoseScreen.h"
#include "game/Modules/UIModule/Scripts/Screens/MainScreen.h"
#include "game/Modules/UIModule/Scripts/Screens/ToolkitShopScreen.h"
#include "game/Modules/UIModule/Scripts/Screens/WinScreen.h"
#include "game/Modules/UIModule/Scripts/UIItems/ScaleAnimation.h"
#include "game/Modules/UIModule/Scripts/UIItems/ShopButtonView.h"
#include "game/Modules/UIModule/Scripts/Shop/ParentTransformHandler.h"
#include "game/Modules/UIModule/ShopSample/Scripts/AnimControllerSample.h"
#include "game/Modules/UIModule/ShopSample/Scripts/BodyListener.h"
#include "game/Modules/UIModule/ShopSample/Scripts/DemoPreview.h"
#include "game/Modules/UIModule/ShopSample/Scripts/HatListener.h"
#include "game/support/AppearAllItemsAnimTestAccess.h"
#include "game/support/BaseScreenTestAccess.h"
#include "game/support/BodyListenerTestAccess.h"
#include "game/support/DemoPreviewTestAccess.h"
#include "game/support/LoseScreenTestAccess.h"
#include "game/support/MainScreenTestAccess.h"
#include "game/support/TemplateListenerTestAccess.h"
#include "game/support/ToolkitShopScreenTestAccess.h"
#include "game/support/WinScreenTestAccess.h"

#include "engine/core/Time.h"
#include "engine/input/PointerPolling.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

#include <functional>

namespace {

class TemplateScreensTest : public templateshop::TemplateShopFixture {
protected:
    void SetUp() override {
        TemplateShopFixture::SetUp();
        rewarded = std::make_shared<fakeads::Rewarded>();
        fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        // The wallet starts at 0 coins, so the amounts in the tests are exactly what a screen has
        // credited.
        wallet.SetValue(game::CurrencyData(0, std::nullopt, game::SoundClipType::Botton));
    }

    void TearDown() override {
        // One test pauses the game with a time scale of 0 and others leave a mouse button held
        // down; both are global and would reach the next test.
        engine::Time::SetTimeScale(1.0f);
        engine::PointerPolling::Reset();
        TemplateShopFixture::TearDown();
    }

    // A screen object (canvas, canvas group) of type T bound to `state`, configured inside the
    // construction scope; with `appearItems` it pops that many items in.
    template <typename T>
    T* MakeScreen(game::ExitableState* state, int appearItems, const std::function<void(T*, engine::GameObject*)>& configure = {}) {
        // The scope lasts until the function returns, so the state and everything configure sets
        // are in place before it closes. References set after MakeScreen would come too late for
        // whatever the screen does at that point.
        engine::World::ConstructionScope scope;
        engine::GameObject* object = MakeUiObject("Screen");
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasGroup>();
        if (appearItems > 0) {
            auto* appear = object->AddComponent<game::AppearAllItemsAnim>();
            for (int i = 0; i < appearItems; ++i) game::AppearAllItemsAnimTestAccess::AddObject(*appear, MakeUiObject("Item", object->transform())->transform());
        }
        // The screen is added last, when the canvas, the canvas group and any appear animation are
        // already on the object.
        T* screen = object->AddComponent<T>();
        game::BaseScreenTestAccess::SetExitableState(*screen, state);
        // An empty std::function throws when called, so the default argument has to be skipped.
        if (configure) configure(screen, object);
        return screen;
    }

    // Hidden is not the opposite of Shown: halfway through a fade, at an alpha of 0.5, both are
    // false. The exact comparisons with 1 and 0 therefore also check that a fade has run to its
    // very end.
    static bool Shown(const game::BaseScreen* screen) {
        return screen->isShown() && screen->canvasGroup()->alpha() == 1.0f && screen->canvasGroup()->interactable();
    }
    static bool Hidden(const game::BaseScreen* screen) {
        return screen->canvasGroup()->alpha() == 0.0f && !screen->canvasGroup()->interactable() && !screen->canvas()->enabled();
    }

    // Six items at the default durations pop in over 6 × 0.14 + 6 × 0.1 − 1 s.
    static constexpr float APPEAR_SECONDS = 0.44f;

    std::shared_ptr<fakeads::Rewarded> rewarded;
    game::Currency wallet;
};

TEST_F(TemplateScreensTest, AWinCreditsItsRewardAfterTheAppearAnimationAndTheSpawnDelay) {
    // The roulette exists before the screen, because configure hands it over and the screen has
    // registered as its listener by the time MakeScreen returns.
    game::RouletteManager* roulette = engine::GameObject::Create("Roulette")->AddComponent<game::RouletteManager>();
    int nextLevel = 0;
    game::WinScreen* screen = MakeScreen<game::WinScreen>(payload, 6, [&](game::WinScreen* win, engine::GameObject* object) {
        game::WinScreenTestAccess::SetCurrency(*win, &wallet);
        game::WinScreenTestAccess::SetCurrencyFxSpawnDelay(*win, 0.5f);
        game::WinScreenTestAccess::SetLevelRewardText(*win, MakeUiObject("Reward", object->transform())->AddComponent<engine::Text>());
        game::WinScreenTestAccess::SetRouletteManager(*win, roulette);
        game::WinScreenTestAccess::SetNextLeleDelegate(*win, [&] { ++nextLevel; });
    });
    EXPECT_EQ(roulette->listener(), screen);
    EXPECT_TRUE(Hidden(screen));

    machine->EnterState(payload, 40);
    EXPECT_EQ(game::WinScreenTestAccess::LevelRewardText(*screen)->text(), "+ 40");
    // The credit is due after 0.44 + 0.5 = 0.94 s. The first look comes at 0.84 s and the second
    // at 1.04 s, which leaves 0.1 s of room for frame steps on either side.
    StepSeconds(APPEAR_SECONDS + 0.5f - 0.1f);
    EXPECT_EQ(wallet.Value().Coins, 0) << "not before the appear animation and the delay";
    StepSeconds(0.2f);
    EXPECT_EQ(wallet.Value().Coins, 40);
    EXPECT_TRUE(Shown(screen)) << "the fade-in completed";
    EXPECT_EQ(roulette->activations(), 1);

    roulette->ReportResult(3);
    // The roulette's result of 3 adds 300 to the 40 already there, and does so within the call, as
    // no frame is stepped in between.
    EXPECT_EQ(wallet.Value().Coins, 340);
    EXPECT_FALSE(screen->canvasGroup()->interactable());
    // The next level follows about 3 s after the result: not yet at 2.9 s, but done at 3.1 s.
    StepSeconds(2.9f);
    EXPECT_EQ(nextLevel, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(nextLevel, 1);

    roulette->ReportDecline();
    EXPECT_EQ(nextLevel, 2) << "declining moves on at once";
}

TEST_F(TemplateScreensTest, ALoseScreenShowsItsRetryButtonAfterTheItemsAndHidesItWithTheScreen) {
    std::vector<std::string> journal;
    game::LoseScreen* screen = MakeScreen<game::LoseScreen>(a, 6, [&](game::LoseScreen* lose, engine::GameObject* object) {
        // The retry button is a ScaleAnimation object, and it is already inactive when the screen
        // has been built.
        game::LoseScreenTestAccess::SetRetryBtn(*lose, MakeUiObject("Retry", object->transform())->AddComponent<game::ScaleAnimation>());
        game::LoseScreenTestAccess::SetRetryLevelDelegate(*lose, [&] { journal.push_back("retry"); });
        game::LoseScreenTestAccess::SetSkipLevelDelegate(*lose, [&] { journal.push_back("skip"); });
    });
    engine::GameObject* retry = game::LoseScreenTestAccess::RetryBtn(*screen)->gameObject();
    EXPECT_FALSE(retry->activeSelf());

    machine->EnterState(a);
    StepSeconds(0.55f);
    ASSERT_TRUE(Shown(screen));
    // The item animation is timed from the end of the fade-in here. The button is still off 0.55 +
    // 0.34 = 0.89 s after the state is entered, and on at 1.09 s.
    StepSeconds(APPEAR_SECONDS - 0.1f);
    EXPECT_FALSE(retry->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(retry->activeSelf());

    screen->OnRetry();
    screen->OnSkipLevel();
    ASSERT_EQ(rewarded->requests.size(), 1u);
    EXPECT_EQ(rewarded->requests[0].placement, "ad_rewarded_VALUE");
    EXPECT_EQ(journal, (std::vector<std::string>{"retry"})) << "the skip waits for the ad";
    // The fake ad finishes only when its stored callback is called, which lets the test see the
    // time between the request and the reward.
    rewarded->requests[0].completed();
    EXPECT_EQ(journal, (std::vector<std::string>{"retry", "skip"}));

    machine->EnterState(b);
    StepSeconds(0.6f);
    EXPECT_TRUE(Hidden(screen));
    EXPECT_FALSE(retry->activeSelf());
}

TEST_F(TemplateScreensTest, TheMainScreenStartsTheGameOnAPressOffTheInterface) {
    // The event system is what lets a press be matched against the interface, so it is there
    // before the state is entered.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    int played = 0;
    int shopped = 0;
    game::MainScreen* screen = MakeScreen<game::MainScreen>(a, 0, [&](game::MainScreen* main, engine::GameObject* object) {
        engine::GameObject* panel = MakeUiObject("Panel", object->transform());
        static_cast<engine::RectTransform*>(panel->transform())->SetSizeDelta({200.0f, 200.0f});
        panel->AddComponent<engine::Image>();
        engine::GameObject* button = MakeUiObject("ShopButton", object->transform());
        // The button has to be stored first, as the next line reads it back through the same
        // accessor.
        game::MainScreenTestAccess::SetShopBtn(*main, button->AddComponent<game::UIButton>());
        game::MainScreenTestAccess::ShopBtn(*main)->IsDefaultAnimationInteract = false;
        game::MainScreenTestAccess::SetShopButtonView(*main, button->AddComponent<game::ShopButtonView>());
        game::MainScreenTestAccess::SetLevelPlayDelegate(*main, [&] { ++played; });
        game::MainScreenTestAccess::SetShopEnterDelegate(*main, [&] { ++shopped; });
    });
    machine->EnterState(a);
    StepSeconds(0.6f);
    ASSERT_TRUE(Shown(screen));

    // A panel covers the canvas centre (400, 300): a press there is on the interface.
    engine::PointerPolling::QueueMousePosition({400.0f, 300.0f});
    engine::PointerPolling::QueueMouseButton(0, true);
    Step(2);
    engine::PointerPolling::QueueMouseButton(0, false);
    Step(2);
    EXPECT_EQ(played, 0) << "a press on the interface does not start the game";

    // The point (20, 20) lies well outside the 200 × 200 panel around the centre, so this press
    // counts as one on the game itself.
    engine::PointerPolling::QueueMousePosition({20.0f, 20.0f});
    engine::PointerPolling::QueueMouseButton(0, true);
    Step(2);
    EXPECT_EQ(played, 1);
    // The button is released first, so that the next press is a new one and not the old one still
    // held.
    engine::PointerPolling::QueueMouseButton(0, false);
    Step(2);
    engine::PointerPolling::QueueMouseButton(0, true);
    Step(2);
    EXPECT_EQ(played, 1) << "the wait ends with the first press";

    // The scale of 0.8 stands for a button left shrunk by an animation; the press has to bring it
    // back to 1 as well as open the shop.
    game::MainScreenTestAccess::ShopBtn(*screen)->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    game::MainScreenTestAccess::ShopBtn(*screen)->Press();
    EXPECT_EQ(shopped, 1);
    EXPECT_FLOAT_EQ(game::MainScreenTestAccess::ShopBtn(*screen)->transform()->localScale().x, 1.0f);
}

TEST_F(TemplateScreensTest, AHiddenMainScreenNoLongerWaitsForAPress) {
    int played = 0;
    game::MainScreen* screen = MakeScreen<game::MainScreen>(a, 0, [&](game::MainScreen* main, engine::GameObject*) {
        game::MainScreenTestAccess::SetLevelPlayDelegate(*main, [&] { ++played; });
    });
    machine->EnterState(a);
    // The fade-in is allowed to finish first, so that the screen is really waiting for a press
    // when the other state takes over.
    StepSeconds(0.6f);
    machine->EnterState(b);
    StepSeconds(0.6f);
    ASSERT_TRUE(Hidden(screen));
    // This is the same spot that starts the game in the test above, so only the hidden screen can
    // explain why nothing happens.
    engine::PointerPolling::QueueMousePosition({20.0f, 20.0f});
    engine::PointerPolling::QueueMouseButton(0, true);
    Step(3);
    EXPECT_EQ(played, 0);
}

class ToolkitShopScreenTest : public TemplateScreensTest {
protected:
    game::ToolkitShopScreen* MakeShopScreen() {
        // The shop file is written and loaded first, because the configure step passes the loaded
        // shop data to the screen.
        WriteShopFile(DefaultRecords());
        LoadShop();
        return MakeScreen<game::ToolkitShopScreen>(a, 0, [&](game::ToolkitShopScreen* shopScreen, engine::GameObject* object) {
            parts = MakeViews("ShopViews");
            // The view's parent is moved, not the view itself, so whatever else sits under that
            // parent comes along and the whole group belongs to the screen.
            parts.view->transform()->parent()->SetParent(object->transform());
            using Access = game::ToolkitShopScreenTestAccess;
            Access::SetShopData(*shopScreen, shop);
            Access::SetShopTopBarView(*shopScreen, parts.topBar);
            Access::SetShopView(*shopScreen, parts.view);
            Access::SetCurrency(*shopScreen, coins);
            Access::SetBlocker(*shopScreen, MakeUiObject("Blocker", object->transform()));
            for (int i = 0; i < 2; ++i) Access::AddConfetti(*shopScreen, MakeUiObject("Confetti", object->transform())->transform());
            engine::GameObject* close = MakeUiObject("Close", object->transform());
            Access::SetOnClose(*shopScreen, close->AddComponent<game::UIButton>());
            game::ToolkitShopScreenTestAccess::OnClose(*shopScreen)->IsDefaultAnimationInteract = false;
            Access::SetCloseShopDelegate(*shopScreen, [this] { ++closed; });
        });
    }

    // True only when every confetti object is active, and also true for an empty list;
    // MakeShopScreen adds two, so the check has something to look at.
    static bool ConfettiActive(const game::ToolkitShopScreen* screen) {
        bool all = true;
        for (const auto& confetti : game::ToolkitShopScreenTestAccess::ConfettiVfx(*screen)) all = all && confetti->gameObject()->activeSelf();
        return all;
    }

    templateshop::ShopParts parts;
    int closed = 0;
};

TEST_F(ToolkitShopScreenTest, TheShopScreenFollowsItsStateAndCloses) {
    game::ToolkitShopScreen* screen = MakeShopScreen();
    EXPECT_TRUE(Hidden(screen));
    EXPECT_FALSE(game::ToolkitShopScreenTestAccess::Blocker(*screen)->activeSelf());
    // The controller and the two top bar items exist before the state is entered, so the shop is
    // built with the screen and not on its first showing.
    ASSERT_NE(screen->shopController(), nullptr);
    EXPECT_EQ(parts.topBar->topBarItems().size(), 2u);
    machine->EnterState(a);
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown(screen)) << "the shop screen becomes interactable";
    game::ToolkitShopScreenTestAccess::OnClose(*screen)->Press();
    EXPECT_EQ(closed, 1);
    // The close button only calls the delegate; leaving the state is up to its receiver, a part
    // the test plays itself here.
    machine->EnterState(b);
    StepSeconds(0.6f);
    EXPECT_TRUE(Hidden(screen));
}

TEST_F(ToolkitShopScreenTest, AnUnlockBlocksInputDuringThePickThenShowsConfettiForOneAndAHalfSeconds) {
    game::ToolkitShopScreen* screen = MakeShopScreen();
    machine->EnterState(a);
    StepSeconds(0.6f);
    int purchases = 0;
    // The handler looks at the confetti at the moment of the event, which fixes the order:
    // confetti first, then the purchase event.
    screen->OnPurchasedClick.Subscribe([&] {
        ++purchases;
        EXPECT_TRUE(ConfettiActive(screen)) << "the confetti is on when the purchase is raised";
    });
    parts.unlock->Press();
    // The blocker has to be up as soon as the press returns, before a frame passes, or a second
    // press could get in during the pick.
    EXPECT_TRUE(game::ToolkitShopScreenTestAccess::Blocker(*screen)->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return purchases == 1; }, 60));
    EXPECT_FALSE(game::ToolkitShopScreenTestAccess::Blocker(*screen)->activeSelf());
    // The confetti runs on unscaled time: a paused game does not keep it on.
    engine::Time::SetTimeScale(0.0f);
    // The time counts from the purchase: at 1.4 s the confetti is still on, and at 1.6 s the 1.5 s
    // are over. The scale drops to 0 only after the pick, so the pick itself runs at normal speed.
    StepSeconds(1.4f);
    EXPECT_TRUE(ConfettiActive(screen));
    StepSeconds(0.2f);
    // Each object is checked on its own, since a false from ConfettiActive would only prove that
    // one of them is off.
    for (const auto& confetti : game::ToolkitShopScreenTestAccess::ConfettiVfx(*screen)) EXPECT_FALSE(confetti->gameObject()->activeSelf());
}

TEST_F(ToolkitShopScreenTest, TheRewardButtonCreditsOneHundredCoinsWhenTheAdCompletes) {
    MakeShopScreen();
    machine->EnterState(a);
    StepSeconds(0.6f);
    // The shop pays into the fixture's coins, not into wallet, so the test compares with the
    // amount found at the start.
    const int before = coins->Value().Coins;
    parts.reward->Press();
    ASSERT_EQ(rewarded->requests.size(), 1u);
    EXPECT_EQ(rewarded->requests[0].placement, "ad_rewarded_shop_coins");
    EXPECT_EQ(coins->Value().Coins, before);
    // The closed callback may be empty, and calling an empty one would throw; void() gives the
    // other branch the same type.
    rewarded->requests[0].closed ? rewarded->requests[0].closed() : void();
    EXPECT_EQ(coins->Value().Coins, before) << "closing without completing pays nothing";
    rewarded->requests[0].completed();
    EXPECT_EQ(coins->Value().Coins, before + 100);
}

TEST_F(ToolkitShopScreenTest, AfterAPurchaseTheNextLoadedBodyPlaysItsVictory) {
    game::ToolkitShopScreen* screen = MakeShopScreen();
    for (const char* name : {"Preview/BodyA", "Preview/BodyB", "Preview/BodyC"}) {
        // The name serves as prefab key, object name, skin hash and part of the file path, so a
        // loaded model can be recognised by its name later. The lambda copies the pointer to a
        // string literal, which stays valid after the loop.
        engine::Prefab::Register(name, [name](engine::Transform* parent) {
            engine::GameObject* model = engine::GameObject::Create(name, parent);
            model->AddComponent<game::ParentTransformHandler>()->HatParent = model->transform();
            // The animation controller sits on a child of the model, which is why played()
            // searches the children.
            engine::GameObject::Create("Rig", model->transform())->AddComponent<game::AnimControllerSample>();
            return model;
        });
        assets.Write(std::string("Skins/") + name + ".json",
                     std::string(R"({"$type": "TemplateSkin", "_hash": ")") + name + R"(", "_templateReference": {"$prefab": ")" + name + "\"}}");
    }
    game::CategoryInstance category;
    game::BodyListener* body = nullptr;
    {
        engine::World::ConstructionScope scope;
        engine::GameObject* stage = engine::GameObject::Create("Stage");
        game::HatListener* hat = stage->AddComponent<game::HatListener>();
        body = stage->AddComponent<game::BodyListener>();
        game::TemplateListenerTestAccess::SetParent(*body, stage->transform());
        game::BodyListenerTestAccess::SetHatListener(*body, hat);
        // DemoPreview shares the stage with the body listener and is given the shop screen, which
        // ties the purchase to the body shown next.
        game::DemoPreviewTestAccess::SetShopScreen(*stage->AddComponent<game::DemoPreview>(), screen);
    }
    // This reads currentModel() without a null check, so it may be called only after a StepUntil
    // has seen a model.
    auto played = [&] { return body->currentModel()->GetComponentInChildren<game::AnimControllerSample>()->playedState(); };
    body->ManuallySetSkin(engine::AssetRegistry::Load<game::TemplateSkin>("Skins/Preview/BodyA"));
    ASSERT_TRUE(StepUntil([&] { return body->currentModel() != nullptr; }, 30));
    EXPECT_EQ(played(), "") << "no purchase yet";

    machine->EnterState(a);
    StepSeconds(0.6f);
    parts.unlock->Press();
    // The next skin is set only once the pick is over, so that body B is the first one loaded
    // after the purchase.
    ASSERT_TRUE(StepUntil([&] { return !parts.view->isPicking(); }, 60));
    body->ManuallySetSkin(engine::AssetRegistry::Load<game::TemplateSkin>("Skins/Preview/BodyB"));
    // The name is compared as well, because body A may still be the current model while B is
    // loading.
    ASSERT_TRUE(StepUntil([&] { return body->currentModel() && body->currentModel()->name() == "Preview/BodyB"; }, 30));
    EXPECT_EQ(played(), "VictoryIdle");

    body->ManuallySetSkin(engine::AssetRegistry::Load<game::TemplateSkin>("Skins/Preview/BodyC"));
    ASSERT_TRUE(StepUntil([&] { return body->currentModel() && body->currentModel()->name() == "Preview/BodyC"; }, 30));
    // Body B has used up the purchase, so C plays nothing; a flag that stayed set would give
    // "VictoryIdle" again.
    EXPECT_EQ(played(), "") << "only the first body after a purchase";
}

} // namespace
