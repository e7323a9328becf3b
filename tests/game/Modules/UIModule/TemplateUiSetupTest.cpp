/*
 * Instantiates three interface prefabs under the fixture's root canvas and checks that each one
 * arrives with its component and the references that component relies on. The test makes no setup
 * call on the components, so the wiring has to come from the prefabs. The fixture's error record
 * is checked last, which also covers errors logged while the fixture or the prefabs were being
 * built.
 */
#include "UiModuleFixture.h"

#include "game/Modules/UIModule/Scripts/Popups/OtherPopup.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopItemView.h"
#include "game/Modules/UIModule/Scripts/Shop/TopBarItem.h"
#include "game/support/OtherPopupTestAccess.h"
#include "game/support/ShopItemViewTestAccess.h"
#include "game/support/TopBarItemTestAccess.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace {

class TemplateUiSetupTest : public uimodule::UiModuleFixture {};

TEST_F(TemplateUiSetupTest, TheGamesCellTabAndPopupTemplatesComeWiredWithTheirSprites) {
    engine::GameObject* cell = engine::Prefab::Instantiate("UI/Templates/ShopItemCell", root->transform());
    ASSERT_NE(cell, nullptr);
    auto* view = cell->GetComponent<game::ShopItemView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->imageOutline(), nullptr) << "the cell's own image is its outline";
    // Both cell references must be set and must differ; a prefab with the same one in both slots
    // would pass a plain null check.
    EXPECT_TRUE(game::ShopItemViewTestAccess::OpenedCell(*view) && game::ShopItemViewTestAccess::LockedCell(*view) && game::ShopItemViewTestAccess::OpenedCell(*view) != game::ShopItemViewTestAccess::LockedCell(*view));
    EXPECT_TRUE(game::ShopItemViewTestAccess::ImageBg(*view) && game::ShopItemViewTestAccess::Image(*view) && game::ShopItemViewTestAccess::ImageHolder(*view));

    engine::GameObject* tab = engine::Prefab::Instantiate("UI/Templates/ShopTab", root->transform());
    ASSERT_NE(tab, nullptr);
    auto* item = tab->GetComponent<game::TopBarItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_GT(item->startBgSizeDelta().y, 0.0f) << "a tab keeps its size without Init";
    item->SetEnabled(false);
    EXPECT_EQ(game::TopBarItemTestAccess::Bg(*item)->sprite(), game::TopBarItemTestAccess::UnActiveBtn(*item));

    engine::GameObject* popup = engine::Prefab::Instantiate("UI/Templates/OtherPopup", root->transform());
    ASSERT_NE(popup, nullptr);
    auto* other = popup->GetComponent<game::OtherPopup>();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(game::OtherPopupTestAccess::OpenOtherWithParamsPopup(*other), nullptr);
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
