/*
 * Buys a skin by clicking through the real shop, starts a level and checks that the bought look is
 * what gets drawn. Each test runs in the same order: boot to the lobby, buy, press PLAY, capture a
 * picture. The look is then checked twice, first on the objects themselves through their material
 * colour or config, then in the picture's pixels where the camera places them. The pixel checks
 * ask for a share of the parts or pieces, because other things may cover some of them.
 */
#include "game/support/DrawnGameFixture.h"
#include "game/support/SnakeUITestAccess.h"
#include "game/support/LevelRoadSteps.h"
#include "game/support/ShopManageButtonTestAccess.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Boss/BossFightBodyPart.h"
#include "game/Scripts/Core/Boss/BossFightManager.h"
#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoriesView.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoryItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace game;
using engine::Color;
using engine::Vector3;

namespace {

using testsupport::DrawnGameFixture;

// Every stage colour of the skin's head, body, band and tail models.
std::vector<Color> SkinColours(const std::string& skin) {
    std::vector<Color> colours;
    // The slots are appended in this order, and the level test picks classic colours by index, so
    // reordering them changes which colours it looks for.
    for (const char* slot : {"Head", "Body", "BodyBand", "Tail"}) {
        const auto* model = engine::AssetRegistry::Load<SnakeModelConfig>("Gameplay/Snake/Models/" + skin + slot);
        // A slot without a model of its own adds nothing, so the list can be shorter for some
        // skins.
        if (model) colours.insert(colours.end(), model->stageColors.begin(), model->stageColors.end());
    }
    return colours;
}

// Compares red, green and blue with a tolerance of 0.01 each and ignores alpha. This suits colours
// read from a material; lit pixels go through LitIn instead.
bool OneOf(const Color& colour, const std::vector<Color>& colours) {
    return std::any_of(colours.begin(), colours.end(), [&](const Color& c) {
        return std::abs(c.r - colour.r) < 0.01f && std::abs(c.g - colour.g) < 0.01f && std::abs(c.b - colour.b) < 0.01f;
    });
}

class EquippedSkinRenderTest : public testsupport::DrawnGameFixture {
protected:
    // Opens the skin shop with the lobby's button, taps the cell of the category's item and buys
    // it with the manage button (enough coins given first); the purchase equips it. Then back.
    void BuyThroughTheShop(int category, int item) {
        // The coins are added before the shop is opened, so the item is affordable by the time its
        // button is shown.
        engine::AssetRegistry::Load<Currency>("Currency/Coins")->AddToValue(5000, std::nullopt);
        ShopScreen* screen = OpenTheSkinShop();
        ASSERT_NE(screen, nullptr);
        // Category 0 is the one the shop opens with, so its tab needs no click.
        if (category > 0) ClickOn(screen->categoriesView->Tabs().At(category));
        // Looks at the first page alone, so item is an index into that page's cells and items on
        // later pages cannot be bought this way.
        ShopItem* cell = screen->itemsView->Pages().at(0).Get()->Cells().at(static_cast<std::size_t>(item)).Get();
        ClickOn(cell);
        // Proves that the item was not owned before. A skin already bought would show another
        // button, and the test would say nothing about buying.
        ASSERT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Buy);
        ClickOn(ShopManageButtonTestAccess::Button(*screen->manageButtonsView->CurrentButton()).Get());
        // The same view must now report the item as worn, which shows that paying and equipping
        // happened in one click.
        ASSERT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Equipped);
        ClickOn(FindButton(screen->gameObject(), "BackButton"));
        // Waits for both the state and the visible lobby, because Play clicks the lobby's button
        // straight afterwards.
        ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "MainMenuState" && Shown(lobby); }, 300));
    }

    // Presses PLAY and waits for the round to run with the player's models in place.
    void Play() {
        // Needs the lobby on screen. It sets arena and player, which stay null if one of the waits
        // before them fails.
        ClickOn(lobby->playButton.Get());
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
        ASSERT_TRUE(StepUntil([this] {
            auto* loop = FindRoot<TimerGameLoop>();
            arena = FindRoot<SnakesManager>();
            return loop && loop->IsLevelStarted() && arena && arena->GetLocalSnake();
        }));
        player = arena->GetLocalSnake();
        // The models can arrive later than the round's start, and until then there are no skin
        // colours to read or draw.
        ASSERT_TRUE(StepUntil([this] { return testsupport::LevelRoadSteps::ModelsShown(*player); }, 200)) << "the player's models never arrived";
        ASSERT_TRUE(WaitForTheLoadingScreen());
        // The label's white text lies over the body; the skin is what is looked at here.
        game::SnakeUITestAccess::UiObject(*player->GetSnakeUI())->gameObject()->SetActive(false);
        // Lets the picture be drawn again without the label before a test captures it.
        Step(2);
    }

    // How many pixels of the square of half-size `half` around the screen's centre are lit in one
    // of the colours.
    static int CentrePixelsIn(const Shot& shot, const std::vector<Color>& colours, int half) {
        // A half of 24 covers 49 x 49 = 2401 pixels and a half of 30 covers 61 x 61 = 3721. The
        // square has to fit in the picture, as the coordinates are not checked here.
        int count = 0;
        for (int dy = -half; dy <= half; ++dy) {
            for (int dx = -half; dx <= half; ++dx) {
                const Pixel p = shot.At(shot.width / 2 + dx, shot.height / 2 + dy);
                // any_of counts a pixel once, even when it matches several of the colours.
                count += std::any_of(colours.begin(), colours.end(), [&](const Color& c) { return LitIn(p, c); }) ? 1 : 0;
            }
        }
        return count;
    }

    // Of the 5 x 5 pixels around the screen point, how many are lit in the colour.
    static int LitAround(const Shot& shot, const Vector3& point, const Color& colour) {
        // The result runs from 0 to 25. The callers take 10 as enough for a part to count as
        // visible, which allows for edges and partial cover.
        int lit = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) lit += LitIn(shot.AtScreen(point.x + static_cast<float>(dx), point.y + static_cast<float>(dy)), colour) ? 1 : 0;
        }
        return lit;
    }

    // Both belong to the level's scene and are set by Play.
    SnakesManager* arena = nullptr;
    SnakeController* player = nullptr;
};

TEST_F(EquippedSkinRenderTest, TheSkinBoughtInTheShopIsWhatThePlayersSnakeWearsInTheLevel) {
    BootToLobby();
    BuyThroughTheShop(0, 1);
    // Checks the stored choice before the level starts, so a failure in the shop can be told from
    // one in the level.
    EXPECT_EQ(ShopData::Instance()->CategoriesList().at(0).CategoriesValue()->Value()->Hash(), "snake_tiger");
    Play();
    ASSERT_NE(player->SkinConfig(), nullptr);
    EXPECT_EQ(player->SkinConfig()->Hash(), "snake_tiger");
    const std::vector<Color> tiger = SkinColours("Tiger");
    const std::vector<Color> classic = SkinColours("Player");
    const Shot shot = Capture("equipped_skin_level");
    ASSERT_NE(shot.data, nullptr);

    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Counts the parts whose own colour is found at their place in the picture. At least two
    // thirds must be, compared in whole numbers: with 9 parts, 6 are enough because 18 >= 18.
    int shown = 0;
    for (const SnakeBodyPart* part : player->BodyParts()) {
        // Reads the first renderer of the first stage. This proves which skin was assigned, even
        // for a part that is hidden in the picture.
        const Color colour = part->EvolutionRenderers()[0].front().skinnedMeshRenderer->GetColor("_BaseColor");
        EXPECT_TRUE(OneOf(colour, tiger)) << part->gameObject()->name() << " does not wear the tiger's colours";
        // Each part is sampled at its own projected centre and in its own colour, so a part drawn
        // in the wrong place does not count.
        const Vector3 s = camera->WorldToScreenPoint(part->WorldCenter());
        shown += LitAround(shot, s, colour) >= 10 ? 1 : 0;
    }
    // A piece of food being swallowed may lie over a part.
    EXPECT_GE(shown * 3, static_cast<int>(player->BodyParts().size()) * 2) << shown << " of " << player->BodyParts().size() << " parts show the tiger";
    // The camera follows the player: the middle of the screen shows the tiger, not the classic skin.
    EXPECT_GE(CentrePixelsIn(shot, tiger, 24), 150);
    // Rules out the look worn without a purchase. Entries 0 and 3 count through the joined slot
    // list, so the classic skin needs at least four colours.
    EXPECT_EQ(CentrePixelsIn(shot, {classic[0], classic[3]}, 24), 0);
}

TEST_F(EquippedSkinRenderTest, TheSkinBoughtInTheShopIsWhatThePlayersSnakeWearsInTheBossDuel) {
    BootToLobby();
    BuyThroughTheShop(0, 3);
    // Comes before Play so that the shortened time is in place when the round starts.
    testsupport::LevelRoadSteps::ShortenTheRound();
    Play();
    // The round runs out; the bonus-time offer is closed and the duel follows.
    ASSERT_TRUE(testsupport::LevelRoadSteps::CloseTheOfferAndEnterTheDuel());
    BossFightManager* duel = FindRoot<BossFightManager>();
    ASSERT_NE(duel, nullptr);
    BossFightSnake* local = duel->LocalSnake();
    ASSERT_NE(local, nullptr);
    // The duel uses its own snake with its own body parts, so the models are waited for again and
    // the level's player is not used from here on.
    ASSERT_TRUE(StepUntil([&] { return testsupport::LevelRoadSteps::ModelsShown(*local); }, 200)) << "the duel's models never arrived";
    ASSERT_TRUE(WaitForTheLoadingScreen());
    // The first part's config tells whether the bought skin was carried from the level into the
    // duel.
    ASSERT_NE(local->bodyParts.front()->SkinConfig(), nullptr);
    EXPECT_EQ(local->bodyParts.front()->SkinConfig()->Hash(), "snake_coral");
    const std::vector<Color> coral = SkinColours("Coral");
    const Shot shot = Capture("equipped_skin_duel");
    ASSERT_NE(shot.data, nullptr);

    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Half of the parts are enough here, against two thirds in the level: with 7 parts, 4 pass
    // because 8 >= 7, while 3 fail.
    int shown = 0;
    for (const BossFightBodyPart* part : local->bodyParts) {
        const Color colour = part->GetEvolutionRenderers().front().skinnedMeshRenderer->GetColor("_BaseColor");
        EXPECT_TRUE(OneOf(colour, coral)) << part->gameObject()->name() << " does not wear the coral's colours";
        shown += LitAround(shot, camera->WorldToScreenPoint(part->Center()->position()), colour) >= 10 ? 1 : 0;
    }
    // The boss may lie over a few of the player's parts.
    EXPECT_GE(shown * 2, static_cast<int>(local->bodyParts.size())) << shown << " of " << local->bodyParts.size() << " parts show coral";
    EXPECT_GE(CentrePixelsIn(shot, coral, 30), 100);
}

TEST_F(EquippedSkinRenderTest, TheFoodSkinBoughtInTheShopIsWhatTheLevelsFoodLooksLike) {
    BootToLobby();
    BuyThroughTheShop(1, 1);
    // The registry's own instance, so the pieces' configs can be compared with it by address.
    auto* berry = engine::AssetRegistry::Load<FoodPieceConfig>("Shop/Skins/FoodBerry");
    Play();
    const Shot shot = Capture("equipped_food_level");
    ASSERT_NE(shot.data, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Counts the pieces that lie within the picture, while inBerry counts those of them that also
    // show the colour.
    int onScreen = 0;
    int inBerry = 0;
    // Goes through all loaded scenes, so the food is found whichever of them holds it.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
            for (FoodPiece* piece : root->GetComponentsInChildren<FoodPiece>(false)) {
                // Ambient food takes the shop's food skin; food a snake sheds keeps its own.
                if (!piece->IsPassivePiece()) continue;
                // Checked before the view test, so ambient pieces outside the picture must carry
                // the right config too.
                EXPECT_EQ(piece->Config(), berry);
                const Vector3 s = camera->WorldToScreenPoint(piece->transform()->position());
                // A z of zero or less lies behind the camera, where the projected x and y mean
                // nothing. The margin of 4 pixels keeps the 3 x 3 sample below inside the picture.
                if (s.z <= 0.0f || s.x < 4 || s.y < 4 || s.x > shot.width - 5 || s.y > shot.height - 5) continue;
                ++onScreen;
                int lit = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) lit += LitIn(shot.AtScreen(s.x + static_cast<float>(dx), s.y + static_cast<float>(dy)), berry->color) ? 1 : 0;
                }
                // Three of the nine pixels are enough, as a piece of food can be very small on
                // screen.
                inBerry += lit >= 3 ? 1 : 0;
            }
        }
    }
    // With no piece in view the ratio below would read 0 >= 0 and pass, so a minimum is required
    // first. Three quarters must then show the colour: 6 of 8, for example.
    ASSERT_GE(onScreen, 5) << "no food in view";
    // A snake or its label may lie over a few pieces.
    EXPECT_GE(inBerry * 4, onScreen * 3) << inBerry << " of " << onScreen << " pieces in view show the berry's colour";
}

} // namespace
