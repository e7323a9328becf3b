#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"
#include "game/Scripts/Core/Gameplay/Snake/LobbySnakeManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/support/ShopManageButtonTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Button.h"

#include <string>

using namespace game;

namespace {

// The lobby's snake wears what the shop has selected: the equipped skin, a skin the shop
// previews while it is open, and the equipped one again once it closes.
class LobbySnakeSkinRoadTest : public screenstest::ScreensFixture {
protected:
    void BootToLobby() {
        lobby = BootToTheLobby();
        ASSERT_NE(lobby, nullptr);
        auto* manager = FindRoot<LobbySnakeManager>();
        ASSERT_NE(manager, nullptr);
        snake = manager->GetLocalSnake();
        ASSERT_NE(snake, nullptr);
    }

    // Every part of the lobby snake shows a model of the skin with that hash.
    bool Wears(const std::string& hash) const {
        if (snake->BodyParts().empty()) return false;
        for (const SnakeBodyPart* part : snake->BodyParts()) {
            for (const SnakeSkinListener* listener : part->skinListeners) {
                if (!listener || !listener->CurrentModel() || !listener->SourceSkin() || listener->SourceSkin()->Hash() != hash) return false;
            }
        }
        return true;
    }

    LobbyScreen* lobby = nullptr;
    SnakeController* snake = nullptr;
};

TEST_F(LobbySnakeSkinRoadTest, TheLobbySnakeFollowsTheShopsPreviewAndKeepsTheEquippedSkin) {
    BootToLobby();
    ASSERT_TRUE(StepUntil([this] { return Wears("snake_classic"); }, 200));

    ClickOn(FindButton(lobby->gameObject(), "SkinShopButton"));
    ShopScreen* screen = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        screen = FindRoot<ShopScreen>();
        return Shown(screen);
    }, 200));
    auto cell = [&](int index) { return screen->itemsView->Pages().at(0).Get()->Cells().at(static_cast<std::size_t>(index)).Get(); };

    // Previewing the neon skin, which is not bought, then leaving: the classic skin comes back.
    ClickOn(cell(2));
    EXPECT_TRUE(StepUntil([this] { return Wears("snake_neon"); }, 200));
    ClickOn(FindButton(screen->gameObject(), "BackButton"));
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "MainMenuState" && Shown(lobby); }, 300));
    EXPECT_TRUE(StepUntil([this] { return Wears("snake_classic"); }, 200));

    // Buying the tiger equips it: the lobby snake keeps it after the shop closes.
    engine::AssetRegistry::Load<Currency>("Currency/Coins")->AddToValue(1000, std::nullopt);
    ClickOn(FindButton(lobby->gameObject(), "SkinShopButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown(screen); }, 200));
    ClickOn(cell(1));
    ASSERT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Buy);
    ClickOn(ShopManageButtonTestAccess::Button(*screen->manageButtonsView->CurrentButton()).Get());
    ClickOn(FindButton(screen->gameObject(), "BackButton"));
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "MainMenuState" && Shown(lobby); }, 300));
    Step(30);
    EXPECT_TRUE(Wears("snake_tiger"));
}

} // namespace
