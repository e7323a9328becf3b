/*
 * Tests the evolution carousel and the page slider on real UI objects built inside the engine
 * fixture. The carousel tests shorten the evolution list in the loaded shop config, build a
 * selector from it and read back its index, item positions, title and buttons. The pager tests put
 * together a holder with pages by hand, then check the focused index, the arrow buttons and where
 * the slide ends. Since the selector tests change the config itself, they rely on SetUp keeping
 * the full list and on TearDown putting it back.
 */
#include "game/support/EngineFixture.h"
#include "game/support/ScrollItemSelectorTestAccess.h"

#include "game/Components/Utils/UtilsInstaller.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"
#include "game/Scripts/UI/Shop/PagesManager.h"
#include "game/Scripts/UI/Shop/ShopScreenConfig.h"
#include "game/Scripts/UI/Shop/ShopScreenSetup.h"
#include "game/Components/Selector/Core/Utils/EventPassThrough.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <vector>

using namespace game;

namespace {

class EvolutionSelectorTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        container.Install(*engine::GameObject::Create("Installers")->AddComponent<UtilsInstaller>());
        config = engine::AssetRegistry::Load<ShopScreenConfig>(ShopScreenSetup::CONFIG_PATH);
        // MakeSelector cuts the list inside the config, so the full list is copied before any test
        // runs.
        allEvolutions = config->evolutions;
    }

    void TearDown() override {
        // The list is restored first, while the config is still at hand; then the world goes
        // before the container that injected its objects, and the base fixture goes last.
        config->evolutions = allEvolutions;
        engine::World::Reset();
        container.Dispose();
        EngineFixture::TearDown();
    }

    ScrollItemSelector* MakeSelector(std::size_t count) {
        // Copies from the saved list, not from the config's current one, so a test can call this
        // again with another count. The count must not exceed the saved size, because the iterator
        // arithmetic is unchecked.
        config->evolutions.assign(allEvolutions.begin(), allEvolutions.begin() + static_cast<std::ptrdiff_t>(count));
        ScrollItemSelector* selector = nullptr;
        {
            // Building and injection both happen while the scope is open; Initialize() waits until
            // it has closed and the selector has its dependencies.
            engine::World::ConstructionScope scope;
            engine::UiBuilder canvas = engine::UiBuilder::MakeCanvas("Lobby", {1280.0f, 720.0f});
            selector = ShopScreenSetup::BuildEvolutionSelector(canvas.rect());
            container.InjectGameObject(canvas.object());
        }
        selector->Initialize();
        return selector;
    }

    // A bad index throws from at(), and an item of another type comes back as null.
    static EvolutionScrollItem* Item(const ScrollItemSelector& selector, std::size_t index) {
        return dynamic_cast<EvolutionScrollItem*>(selector.ScrollItems().at(index).Get());
    }

    static bool Shown(const engine::Ref<EventPassThrough>& button) { return button.Get()->gameObject()->activeSelf(); }

    engine::DiContainer container;
    ShopScreenConfig* config = nullptr;
    std::vector<EvolutionProduct*> allEvolutions;
};

TEST_F(EvolutionSelectorTest, TheCarouselStartsOnTheSecondEvolutionAndNamesIt) {
    // MakeSelector(3) steps three entries into the saved list, so a shorter one has to stop the
    // test here.
    ASSERT_GE(allEvolutions.size(), 3u);
    ScrollItemSelector* selector = MakeSelector(3);
    ASSERT_EQ(selector->ScrollItems().size(), 3u);
    EXPECT_EQ(selector->CurrentItemIndex(), 1);
    const float spacing = selector->ItemSpacing();
    // Positions are relative to the second item: items 0, 1 and 2 sit at -spacing, 0 and +spacing,
    // which puts the current item at zero.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Item(*selector, i)->ScrollValue(), spacing * static_cast<float>(i) - spacing);
    // The title is read after a frame, while the index and the positions must already be right
    // after Initialize().
    Step();
    EXPECT_EQ(ScrollItemSelectorTestAccess::SelectedItemTitle(*selector)->text(), allEvolutions[1]->title);

    // With one evolution the start index falls back to 0, but the offset of one spacing stays, so
    // the only item sits at -spacing and not at 0.
    ScrollItemSelector* single = MakeSelector(1);
    EXPECT_EQ(single->CurrentItemIndex(), 0);
    EXPECT_FLOAT_EQ(Item(*single, 0)->ScrollValue(), -single->ItemSpacing());
}

TEST_F(EvolutionSelectorTest, EquipAndTheEquippedMarkerToggleABoughtEvolution) {
    ScrollItemSelector* selector = MakeSelector(1);
    EvolutionScrollItem* item = Item(*selector, 0);
    EvolutionProduct* evolution = item->EvolutionConfig();
    evolution->SetFakePurchaseState(true);
    // The test changes the product directly, so it refreshes the buttons by hand. The clicks
    // further down have no such call: their handlers must update both the product and the buttons.
    item->UpdateButtons();
    ASSERT_TRUE(evolution->IsPurchased());
    // Clears the equipped flag so the toggle starts from a known state, whatever the product held
    // before.
    evolution->SetEquipped(false);
    item->UpdateButtons();
    EXPECT_FALSE(Shown(item->getButton));
    EXPECT_TRUE(Shown(item->equipButton));

    item->equipButton->OnClick.Invoke();
    EXPECT_TRUE(evolution->IsEquipped());
    EXPECT_TRUE(Shown(item->equippedButton));
    EXPECT_FALSE(Shown(item->equipButton));
    item->equippedButton->OnClick.Invoke();
    EXPECT_FALSE(evolution->IsEquipped());
    EXPECT_TRUE(Shown(item->equipButton));
}

class PagesManagerTest : public testsupport::EngineFixture {
protected:
    // Builds pages 300 wide with gaps of 20, so neighbouring pages lie 320 apart. The holder and
    // both buttons are assigned before Init, which receives the finished page list.
    PagesManager* MakePager(int pages) {
        engine::UiBuilder canvas = engine::UiBuilder::MakeCanvas("Inventory", {1280.0f, 720.0f});
        engine::UiBuilder holder = canvas.Child("Pages").Size(300.0f, 200.0f).HorizontalLayout(20.0f);
        holder.Get<engine::HorizontalLayoutGroup>()->SetChildControlWidth(false); // pages keep their width
        auto* pager = canvas.Add<PagesManager>();
        pager->pagesHolderRect = holder.rect();
        pager->nextPageButton = canvas.ButtonNode("Next").Get<engine::Button>();
        pager->prevPageButton = canvas.ButtonNode("Previous").Get<engine::Button>();
        std::vector<engine::RectTransform*> list;
        for (int i = 0; i < pages; ++i) list.push_back(holder.Child("Page" + std::to_string(i)).Size(300.0f, 200.0f).rect());
        pager->Init(list);
        return pager;
    }
};

TEST_F(PagesManagerTest, FocusIsClampedToThePagesAndTheButtonsFollow) {
    PagesManager* pager = MakePager(3);
    std::vector<int> focused;
    // Subscribed after Init, so the list holds only the focus changes that the test itself asks
    // for.
    pager->onFocusPage.Subscribe([&](int page) { focused.push_back(page); });
    EXPECT_FALSE(pager->prevPageButton->gameObject()->activeSelf());
    EXPECT_TRUE(pager->nextPageButton->gameObject()->activeSelf());

    // Index 5 is clamped to the last page, 2. The holder then slides left by two page steps, to -2
    // * 320 = -640.
    pager->FocusOnPage(5);
    EXPECT_EQ(pager->CurrentIndex(), 2);
    EXPECT_FALSE(pager->nextPageButton->gameObject()->activeSelf());
    EXPECT_TRUE(pager->prevPageButton->gameObject()->activeSelf());
    // A missing tween counts as a finished slide, so the wait accepts either outcome.
    StepUntil([&] { return !pager->FocusTween() || !pager->FocusTween()->IsActive(); }, 100);
    EXPECT_NEAR(pager->pagesHolderRect->anchoredPosition().x, -2.0f * (20.0f + 300.0f), 0.5f);

    // No frame is stepped after this call: the index and the buttons must change with the request,
    // not when the slide ends. Subscribers get the clamped pages, 2 and 0, rather than the
    // requested 5 and -1.
    pager->FocusOnPage(-1);
    EXPECT_EQ(pager->CurrentIndex(), 0);
    EXPECT_FALSE(pager->prevPageButton->gameObject()->activeSelf());
    EXPECT_EQ(focused, (std::vector<int>{2, 0}));
}

TEST_F(PagesManagerTest, ASecondFocusReplacesTheRunningSlide) {
    PagesManager* pager = MakePager(3);
    pager->FocusOnPage(2);
    Step(5);
    // The first tween is kept before the next call, because FocusTween() returns the new one
    // afterwards.
    const auto first = pager->FocusTween();
    pager->FocusOnPage(1);
    EXPECT_FALSE(first->IsActive());
    StepUntil([&] { return !pager->FocusTween()->IsActive(); }, 100);
    // Page 1 rests at -320; a first slide still running would pull the holder towards -640.
    EXPECT_NEAR(pager->pagesHolderRect->anchoredPosition().x, -320.0f, 0.5f);
}

} // namespace
