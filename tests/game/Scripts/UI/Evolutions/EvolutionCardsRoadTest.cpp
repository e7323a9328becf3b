/*
 * Boots the real game to the lobby and checks that the evolution cards have their own names and
 * pictures. The cards are gathered from the loaded scenes, then names and pictures go into sets. A
 * set drops duplicates, so it is as large as the card list only when no two cards share an entry.
 */
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Components/UI/UiSprites.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <set>
#include <string>
#include <vector>

using namespace game;

namespace {

class EvolutionCardsRoadTest : public screenstest::ScreensFixture {};

TEST_F(EvolutionCardsRoadTest, EveryCardOfTheLobbysCarouselShowsItsEvolutionsNameAndAPictureOfItsOwn) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
    ASSERT_TRUE(StepUntil([] { return Shown(FindRoot<LobbyScreen>()); }, 400));
    Step(10);
    std::vector<EvolutionScrollItem*> cards;
    // Goes through each loaded scene, so the search does not depend on which one holds the lobby.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
            for (EvolutionScrollItem* card : root->GetComponentsInChildren<EvolutionScrollItem>(true)) cards.push_back(card);
        }
    }
    ASSERT_EQ(cards.size(), 4u);
    // A card that still shows this sprite has not been given a picture, so it fails even if the
    // other cards differ from it.
    const std::shared_ptr<engine::Sprite> placeholder = UiSprites::Find("Star");
    std::set<const engine::Sprite*> pictures;
    std::set<std::string> names;
    for (EvolutionScrollItem* card : cards) {
        ASSERT_NE(card->EvolutionConfig(), nullptr);
        // Must follow the null check, since it reads the title. It adds the evolution's title to
        // failure messages in this round of the loop.
        SCOPED_TRACE(card->EvolutionConfig()->title);
        EXPECT_FALSE(card->EvolutionConfig()->title.empty());
        EXPECT_EQ(card->titleText->text(), card->EvolutionConfig()->title);
        names.insert(card->titleText->text());
        engine::Transform* icon = card->transform()->Find("Icon");
        ASSERT_NE(icon, nullptr);
        auto* image = icon->gameObject()->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_NE(image->sprite(), placeholder);
        // Sprites are compared by address: two cards that show the same sprite object leave one
        // entry.
        pictures.insert(image->sprite().get());
    }
    EXPECT_EQ(pictures.size(), cards.size()) << "every evolution has a picture of its own";
    EXPECT_EQ(names.size(), cards.size());
}

} // namespace
