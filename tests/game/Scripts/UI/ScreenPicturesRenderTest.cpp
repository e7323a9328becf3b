#include "game/support/DrawnGameFixture.h"
#include "game/support/ReferencePicture.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/IapShopItem.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopPopup.h"
#include "game/Modules/Tutorial/TutorialHighlight.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/InGame/InGameScreen.h"
#include "game/Scripts/UI/RoadMap/RoadMap.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <set>
#include <string>
#include <vector>

using namespace game;

namespace {

// Each screen the player reaches from the boot scene, drawn and compared with its reviewed
// reference picture: a placeholder picture, a see-through panel or a text over another changes it.
class ScreenPicturesRenderTest : public testsupport::DrawnGameFixture {
protected:
    // A returning player: the stored progress of earlier runs, set before the game starts.
    static void Returning(const char* key, int value) { engine::StoredSettings::SetInt(key, value); }

    // Lets the tweens and counters of the frame come to rest, then compares it; every text on
    // screen that shrinks to fit its box shows all its letters.
    void ExpectPicture(const std::string& name, int settleFrames = 60) {
        Step(settleFrames);
        testsupport::ReferencePicture::Expect(Capture(name), name);
        ExpectShrunkTextsWhole(name);
    }

    static void ExpectShrunkTextsWhole(const std::string& screen) {
        for (engine::Text* text : All<engine::Text>(false)) {
            if (text->fitMode() != engine::Text::FitMode::Shrink || text->text().empty()) continue;
            text->RebuildMeshIfNeeded();
            std::size_t glyphs = 0;
            for (const engine::RichTextChar& c : text->characters()) glyphs += c.code > U' ' ? (c.bold ? 2u : 1u) : 0u;
            EXPECT_EQ(text->mesh().size() / 4u, glyphs) << screen << ": \"" << text->text() << "\" is cut in its box";
        }
    }

    // The popup once it has faded in, else null.
    template <typename T>
    T* WaitShown() {
        T* shown = nullptr;
        const bool ok = StepUntil([&] {
            shown = FindRoot<T>();
            const engine::CanvasGroup* group = shown ? shown->canvasGroup() : nullptr;
            return group && shown->gameObject()->activeInHierarchy() && group->alpha() == 1.0f;
        }, 300);
        return ok ? shown : nullptr;
    }

    // Every component of type T in the loaded scenes.
    template <typename T>
    static std::vector<T*> All(bool includeInactive) {
        std::vector<T*> all;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
                for (T* found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
            }
        }
        return all;
    }
};

TEST_F(ScreenPicturesRenderTest, TheLobby) {
    BootToLobby();
    ExpectPicture("lobby");
}

TEST_F(ScreenPicturesRenderTest, TheLobbyOfAReturningPlayerIsNotDimmedWithoutItsTutorial) {
    // The third launch of a player who has left the tutorial's round behind.
    Returning("round_counter_raw", 2);
    Returning("round_counter", 3);
    BootToLobby();
    Step(10);
    std::set<std::string> shownHighlights;
    for (TutorialHighlight* highlight : All<TutorialHighlight>(true)) {
        if (highlight->gameObject()->activeInHierarchy()) shownHighlights.insert(highlight->targetId);
    }
    EXPECT_TRUE(shownHighlights.empty()) << "a highlight dims the lobby with no pointer or text: " << *shownHighlights.begin();
    ExpectPicture("lobby_returning");
}

TEST_F(ScreenPicturesRenderTest, TheLevelsHeadsUpDisplay) {
    BootToLobby();
    ClickOn(lobby->playButton.Get());
    ASSERT_TRUE(StepUntil([] {
        auto* loop = FindRoot<TimerGameLoop>();
        return loop && loop->IsLevelStarted();
    }, 1500));
    ASSERT_TRUE(WaitForTheLoadingScreen());
    // The sparks of the food being eaten are drawn too: they are the same in every run, whatever
    // ran before in the process.
    ExpectPicture("in_game", 30);
}

TEST_F(ScreenPicturesRenderTest, TheBattlePassWithItsFirstRewardReady) {
    Returning("currency_battle_pass_points", 12);
    BootToLobby();
    ASSERT_TRUE(lobby->battlePassButtonObject->activeInHierarchy()) << "the pass button shows from the first tier";
    ClickOn(lobby->battlePassButton.Get());
    ASSERT_NE(WaitShown<BattlePassPopup>(), nullptr);
    // The first showing plays the pass tutorial: its pointer and text over the first reward.
    ExpectPicture("battle_pass", 90);
}

TEST_F(ScreenPicturesRenderTest, TheRoadMapRewards) {
    Returning("best_result", 130);
    BootToLobby();
    RoadMap* roadMap = lobby->roadMap.Get();
    ASSERT_NE(roadMap, nullptr);
    ASSERT_TRUE(roadMap->CanOpen());
    ExpectPicture("lobby_claimable");
    ClickOn(roadMap->claimButton.Get());
    ASSERT_NE(WaitShown<RoadmapRewardingPopup>(), nullptr);
    // Its chests open one after the other and its buttons grow in.
    ExpectPicture("road_map_rewards", 150);
}

TEST_F(ScreenPicturesRenderTest, TheSkinShop) {
    BootToLobby();
    ASSERT_NE(OpenTheSkinShop(), nullptr);
    ExpectPicture("skins");
}

TEST_F(ScreenPicturesRenderTest, ThePaidShopPricesEachProductAsTheStoreDoes) {
    BootToLobby();
    ClickOn(lobby->iapShopButton.Get());
    IapShopPopup* shop = WaitShown<IapShopPopup>();
    ASSERT_NE(shop, nullptr);
    Step(30);
    std::set<std::string> prices;
    for (IapShopItem* item : All<IapShopItem>(false)) {
        if (engine::Text* price = item->PriceText()) prices.insert(price->text());
    }
    for (const char* price : {"$0.99", "$4.99", "$9.99"}) EXPECT_EQ(prices.count(price), 1u) << price;
    ExpectPicture("paid_shop");
}

} // namespace
