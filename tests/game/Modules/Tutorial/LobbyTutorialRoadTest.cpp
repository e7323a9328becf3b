#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Modules/Tutorial/Pointer.h"
#include "game/Modules/Tutorial/TutorialManager.h"
#include "game/Modules/Tutorial/TutorialPopup.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace game;

namespace {

class LobbyTutorialRoadTest : public screenstest::ScreensFixture {
protected:
    template <typename T>
    static T* FindInScenes() {
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
                if (root->IsDestroying()) continue;
                if (auto* found = root->GetComponentInChildren<T>(true)) return found;
            }
        }
        return nullptr;
    }

    void BootToLobby() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([this] {
            lobby = FindRoot<LobbyScreen>();
            return CurrentStateName() == "MainMenuState" && Shown(lobby);
        }, 600));
        CloseStartUpOffer();
        manager = FindInScenes<TutorialManager>();
    }

    static EvolutionProduct* Lent() { return engine::AssetRegistry::Load<EvolutionProduct>("Gameplay/Snake/Evolutions/TwoHeadsEvolutionConfig"); }

    LobbyScreen* lobby = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(LobbyTutorialRoadTest, ANewPlayersFirstLobbyPlaysNoTutorial) {
    BootToLobby();
    ASSERT_NE(manager, nullptr) << "the lobby carries the tutorial layer";
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(Lent()->IsPurchased());
    ASSERT_TRUE(lobby->tutorialHighlight.IsAlive()) << "the lobby's highlight is the layer's";
    EXPECT_FALSE(lobby->tutorialHighlight->activeSelf());
}

TEST_F(LobbyTutorialRoadTest, AtTheTutorialRoundTheLobbyLendsTheEvolutionAndEquippingItStartsTheLevel) {
    engine::StoredSettings::SetInt("round_counter", 2);
    BootToLobby();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsPlaying());
    EXPECT_EQ(manager->CurrentTutorial()->Id, "buy_evolution");
    EXPECT_TRUE(Lent()->IsPurchased());
    EXPECT_FALSE(Lent()->IsEquipped());
    auto* popup = FindInScenes<TutorialPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(StepUntil([popup] {
        return popup->canvasGroup()->alpha() == 1.0f && popup->_text->text() == "A new evolution, free to try!\nTap to equip it";
    }, 200)) << popup->_text->text();

    Lent()->SetEquipped(true);
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
    EXPECT_TRUE(Lent()->IsEquipped()) << "the level is played with the lent evolution";
}

TEST_F(LobbyTutorialRoadTest, TheSecondRoundSwitchesTheLobbyHighlightOnOnlyWhenItHasSomethingToShow) {
    engine::StoredSettings::SetInt("round_counter_raw", 2);
    engine::StoredSettings::SetInt("round_counter", 3);
    BootToLobby();
    ASSERT_TRUE(lobby->tutorialHighlight.IsAlive());
    Step(2);
    EXPECT_FALSE(lobby->tutorialHighlight->activeSelf()) << "without the evolution carousel the lobby is not dimmed";
    EXPECT_FALSE(manager->IsPlaying());
    ClickOn(lobby->playButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600)) << "the play button is not covered";
}

} // namespace
