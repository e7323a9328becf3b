/*
 * Draws the shop screen and judges the captured pixels, so a wrong icon or preview fails even when
 * the object state looks right. The test opens the shop, waits until the preview snake wears the
 * expected skin, steps a little further and captures a Shot. PixelsIn counts the matching pixels
 * inside one interface rectangle, and the other checks build on it: one weighs an icon's own
 * colour against the other items' colours, one looks for a set of colours in the preview window.
 * The expected colours are loaded from the configs and so follow the assets.
 */
#include "game/support/DrawnGameFixture.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"
#include "game/Scripts/Core/Shop/FoodShopPreviewConductor.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/Core/Shop/ShopPreviewManager.h"
#include "game/Scripts/Core/Shop/SnakeShopPreviewConductor.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoriesView.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoryItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace game;
using engine::Color;

namespace {

using testsupport::DrawnGameFixture;

// The loaded config is dereferenced at once, so the name has to be that of an existing model.
Color ModelColour(const std::string& model) { return engine::AssetRegistry::Load<SnakeModelConfig>("Gameplay/Snake/Models/" + model)->stageColors[0]; }

class ShopScreenRenderTest : public testsupport::DrawnGameFixture {
protected:
    // Must run before any other helper, since it fills screen and preview. It returns void because
    // the ASSERT macros need that. The two preview datas are later used by index: 0 for the snake
    // stage, 1 for the food stage.
    void OpenShop() {
        BootToLobby();
        screen = OpenTheSkinShop();
        ASSERT_NE(screen, nullptr);
        preview = FindRoot<ShopPreviewManager>();
        ASSERT_NE(preview, nullptr);
        ASSERT_EQ(preview->shopPreviewDatas.size(), 2u);
    }

    // Looks the cell up afresh on the first page at each call, so the same index gives a food cell
    // once the food tab is open. An index out of range throws.
    ShopItem* Cell(int index) const { return screen->itemsView->Pages().at(0).Get()->Cells().at(static_cast<std::size_t>(index)).Get(); }

    // The preview snake's parts all show the model of that skin.
    bool PreviewWears(const std::string& hash) const {
        // The cast gives null if the first preview is not the snake stage, and then nothing counts
        // as worn. One listener without a model or a source skin is enough for false, which makes
        // this a condition to poll while the parts are still changing.
        auto* stage = dynamic_cast<SnakeShopPreviewConductor*>(preview->shopPreviewDatas[0].previewConductor.Get());
        if (!stage) return false;
        for (const auto& listener : stage->snakeSkinListeners) {
            if (!listener.Get() || !listener->CurrentModel() || !listener->SourceSkin() || listener->SourceSkin()->Hash() != hash) return false;
        }
        return true;
    }

    // The pixels of a rectangle of the interface (its world corners are screen pixels).
    template <typename Test>
    static int PixelsIn(const Shot& shot, const engine::RectTransform* rect, Test test) {
        const auto corners = rect->GetWorldCorners();
        int count = 0;
        // Starts one pixel inside the lower corner and stops before the upper one, so the edge
        // pixels are left out: corners at 10 and 14 give 11, 12 and 13. A rectangle one pixel wide
        // or less counts as 0.
        for (int y = static_cast<int>(corners[0].y) + 1; y < static_cast<int>(corners[2].y); ++y) {
            for (int x = static_cast<int>(corners[0].x) + 1; x < static_cast<int>(corners[2].x); ++x) count += test(shot.AtScreen(static_cast<float>(x), static_cast<float>(y))) ? 1 : 0;
        }
        return count;
    }

    // The icon shows plenty of its own item's colour, and far more of it than of any other item's:
    // every item has an icon of its own.
    static void ExpectOwnColourLeads(const Shot& shot, const engine::RectTransform* icon, const std::vector<Color>& colours, std::size_t own) {
        std::vector<int> counts;
        // Each colour gets its own pass over the icon, so a pixel close to two colours counts for
        // both.
        for (const Color& colour : colours) counts.push_back(PixelsIn(shot, icon, [&](const Pixel& p) { return LitIn(p, colour); }));
        EXPECT_GE(counts[own], 150) << "own colour";
        for (std::size_t j = 0; j < counts.size(); ++j) {
            if (j != own) {
                // The lead must be more than threefold: with 150 pixels of its own colour an icon
                // passes against 49 of another, but not against 50, since 3 * 50 is not less than
                // 150.
                EXPECT_GT(counts[own], 3 * counts[j]) << "against the colour of item " << j;
            }
        }
    }

    // Follows the screen's hierarchy by name, so renaming or moving one of these nodes breaks it.
    engine::RectTransform* Window() const { return static_cast<engine::RectTransform*>(screen->transform()->Find("SafeArea")->Find("Selected")->Find("PreviewWindow")); }

    static int WindowPixelsIn(const Shot& shot, const engine::RectTransform* window, const std::vector<Color>& colours) {
        // A pixel counts once even if it matches several of the colours, so the sum never exceeds
        // the pixels of the window.
        return PixelsIn(shot, window, [&](const Pixel& p) { return std::any_of(colours.begin(), colours.end(), [&](const Color& c) { return LitIn(p, c); }); });
    }

    ShopScreen* screen = nullptr;
    ShopPreviewManager* preview = nullptr;
};

TEST_F(ShopScreenRenderTest, EveryCellShowsItsOwnIconAndNameAndThePreviewShowsTheSelectedSkin) {
    OpenShop();
    ASSERT_TRUE(StepUntil([this] { return PreviewWears("snake_classic"); }, 200)) << "the preview snake never wore the equipped skin";
    // PreviewWears reads the listeners and not the picture, so two more steps run before the
    // capture.
    Step(2);
    Shot shot = Capture("shop_snakes");
    ASSERT_NE(shot.data, nullptr);

    // Each snake cell: its name, and an icon in its skin's colour that no other cell shows.
    struct Expected {
        const char* title;
        const char* model;
    };
    // The order has to match the shop's cells: i picks the cell, its title and also its own entry
    // in the colour list.
    const Expected cells[] = {{"Classic", "PlayerBody"}, {"Tiger", "TigerBody"}, {"Neon", "NeonBody"}, {"Coral", "CoralBody"}};
    for (int i = 0; i < 4; ++i) {
        ShopItem* cell = Cell(i);
        SCOPED_TRACE(cells[i].title);
        EXPECT_EQ(cell->titleText->text(), cells[i].title);
        std::vector<Color> colours;
        for (const Expected& expected : cells) colours.push_back(ModelColour(expected.model));
        ExpectOwnColourLeads(shot, cell->iconImage->rectTransform(), colours, i);
    }

    // The equipped classic skin shows in the preview window; a tap on the tiger's cell puts the
    // tiger there instead.
    engine::RectTransform* window = Window();
    const std::vector<Color> classic = {ModelColour("PlayerHead"), ModelColour("PlayerBody"), ModelColour("PlayerBodyBand")};
    const std::vector<Color> tiger = {ModelColour("TigerHead"), ModelColour("TigerBody")};
    // Shown means at least 200 pixels and gone means at most 19, so a few stray pixels of a
    // similar colour do not fail the test.
    EXPECT_GE(WindowPixelsIn(shot, window, classic), 200);
    EXPECT_LT(WindowPixelsIn(shot, window, tiger), 20);

    ClickOn(Cell(1));
    ASSERT_TRUE(StepUntil([this] { return PreviewWears("snake_tiger"); }, 200));
    Step(2);
    shot = Capture("shop_tiger_preview");
    ASSERT_NE(shot.data, nullptr);
    EXPECT_GE(WindowPixelsIn(shot, window, tiger), 200);
    EXPECT_LT(WindowPixelsIn(shot, window, classic), 20);

    // The food tab: every food cell shows its own food, and a tap on the berry shows the berry.
    ClickOn(screen->categoriesView->Tabs().At(1));
    ClickOn(Cell(1));
    auto* food = dynamic_cast<FoodShopPreviewConductor*>(preview->shopPreviewDatas[1].previewConductor.Get());
    ASSERT_NE(food, nullptr);
    // No StepUntil stands between the tap and this check: the food model has to be there once
    // ClickOn returns, unlike the snake, which is waited for.
    ASSERT_NE(food->ShownModel(), nullptr);
    Step(2);
    shot = Capture("shop_berry_preview");
    ASSERT_NE(shot.data, nullptr);
    const char* foods[] = {"Shop/Skins/FoodApple", "Shop/Skins/FoodBerry", "Shop/Skins/FoodCandy"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(foods[i]);
        std::vector<Color> colours;
        for (const char* other : foods) colours.push_back(engine::AssetRegistry::Load<FoodPieceConfig>(other)->color);
        ExpectOwnColourLeads(shot, Cell(i)->iconImage->rectTransform(), colours, i);
    }
    const Color berry = engine::AssetRegistry::Load<FoodPieceConfig>("Shop/Skins/FoodBerry")->color;
    EXPECT_GE(WindowPixelsIn(shot, window, {berry}), 200) << "the berry in the preview window";
    // The tiger was the last snake previewed, so its colours are the ones that would remain if the
    // snake stage were still drawn.
    EXPECT_LT(WindowPixelsIn(shot, window, tiger), 20) << "the snake stage is off on the food tab";
}

} // namespace
