/*
 * Builds a small working shop for tests: JSON assets, prefabs and a player's save file go into
 * temporary folders, then real views and a controller are wired over them. SetUp lays down the
 * assets and templates. MakeShop then writes the save file, loads the shop and the currency,
 * builds the views and creates the controller, in that order. A test that needs another save file
 * or a second set of views can call LoadShop and MakeViews itself, but LoadShop must run before
 * anything that reads the shop pointer. TearDown drops the controller before the scene it points
 * into.
 */
#pragma once

#include "game/Modules/UIModule/UiModuleFixture.h"

#include "game/Components/UI/UiSprites.h"
#include "game/Modules/UIModule/Scripts/Components/ShopRewardButton.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopBottomBarView.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopItemView.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopTopBarView.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopView.h"
#include "game/Modules/UIModule/Scripts/Shop/TemplateShopController.h"
#include "game/Modules/UIModule/Scripts/Shop/TopBarItem.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/support/ShopBottomBarViewTestAccess.h"
#include "game/support/ShopDataTestAccess.h"
#include "game/support/ShopItemViewTestAccess.h"
#include "game/support/ShopSaverTestAccess.h"
#include "game/support/ShopTopBarViewTestAccess.h"
#include "game/support/ShopViewTestAccess.h"
#include "game/support/TopBarItemTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace templateshop {

// The parts of one template shop made by the fixture.
struct ShopParts {
    // Plain pointers into the scene. The struct frees nothing, and they must not be used once the
    // shop object above them has been destroyed.
    game::ShopTopBarView* topBar = nullptr;
    game::ShopView* view = nullptr;
    game::ShopBottomBarView* bottomBar = nullptr;
    game::UIButton* unlock = nullptr;
    // The engine button that tests press. The bottom bar is given the ShopRewardButton on the same
    // object instead.
    engine::Button* reward = nullptr;
    engine::Transform* gridContent = nullptr;
    engine::Transform* tabContent = nullptr;
};

// Two categories, A (a0 a1 a2 a3) and B (b0 b1), a coin currency and the shop's views built from
// cell and tab templates shaped as the game's. The player's shop file is written before the shop loads.
class TemplateShopFixture : public uimodule::UiModuleFixture {
protected:
    using Record = std::tuple<std::string, bool, bool>; // hash, purchased, equipped

    void SetUp() override {
        UiModuleFixture::SetUp();
        // The templates' sprites come from the game's library: load it before switching roots.
        opened = game::UiSprites::Find("Panel");
        locked = game::UiSprites::Find("Button");
        // Saver and shop data are cleared before the asset root changes, so this test starts from
        // the files written below.
        game::ShopSaverTestAccess::Forget();
        game::ShopDataTestAccess::Forget();
        engine::AssetRegistry::SetRoot(assets.path());
        RegisterTemplates();
        // The file name and the hash are the same text: "a0" becomes Skins/a0.json holding
        // "_hash": "a0". The tests compare these hashes.
        for (const char* hash : {"a0", "a1", "a2", "a3", "b0", "b1"}) {
            assets.Write(std::string("Skins/") + hash + ".json", std::string(R"({"$type": "Skin", "_hash": ")") + hash + "\"}");
        }
        for (const char* category : {"A", "B"}) assets.Write(std::string("Categories/") + category + ".json", R"({"$type": "CategoryInstance"})");
        // The order of "_categories" fixes the indexes used by Category(): A is 0 and B is 1. The
        // order of "_items" is the cell order the tests expect.
        assets.Write("Shop.json", R"({
          "$type": "ShopData",
          "_categories": [
            { "_categoriesValue": {"$ref": "Categories/A"}, "_title": "A", "_items": [
                { "_skin": {"$ref": "Skins/a0"} }, { "_skin": {"$ref": "Skins/a1"} }, { "_skin": {"$ref": "Skins/a2"} },
                { "_skin": {"$ref": "Skins/a3"} } ] },
            { "_categoriesValue": {"$ref": "Categories/B"}, "_title": "B", "_items": [
                { "_skin": {"$ref": "Skins/b0"} }, { "_skin": {"$ref": "Skins/b1"} } ] }
          ]})");
        assets.Write("Coins.json", R"({"$type": "Currency", "key": "template_coins", "saved": true, "value": {"Coins": 50}})");
    }

    // A cell and a tab as the game's templates make them, on the sprites loaded above.
    void RegisterTemplates() {
        // The lambda captures the fixture, not the sprites, so it reads opened and locked when a
        // cell is made. It must be registered again for each test, as SetUp does, or it would
        // point to a fixture that is gone.
        engine::Prefab::Register("Test/ShopCell", [this](engine::Transform* parent) {
            engine::GameObject* cell = engine::GameObject::CreateWith<engine::RectTransform>("Cell", parent);
            cell->AddComponent<engine::Image>();
            engine::Image* bg = engine::GameObject::CreateWith<engine::RectTransform>("Bg", cell->transform())->AddComponent<engine::Image>();
            // The picture sits under its own holder beside Bg, so it can be hidden for a locked
            // item while the cell background stays visible.
            engine::GameObject* holder = engine::GameObject::CreateWith<engine::RectTransform>("Holder", cell->transform());
            engine::Image* image = engine::GameObject::CreateWith<engine::RectTransform>("Image", holder->transform())->AddComponent<engine::Image>();
            auto* view = cell->AddComponent<game::ShopItemView>();
            game::ShopItemViewTestAccess::SetOpenedCell(*view, opened);
            game::ShopItemViewTestAccess::SetLockedCell(*view, locked);
            game::ShopItemViewTestAccess::SetImageBg(*view, bg);
            game::ShopItemViewTestAccess::SetImage(*view, image);
            game::ShopItemViewTestAccess::SetImageHolder(*view, holder);
            return cell;
        });
        engine::Prefab::Register("Test/ShopTab", [this](engine::Transform* parent) {
            engine::GameObject* tab = engine::GameObject::CreateWith<engine::RectTransform>("Tab", parent);
            engine::GameObject* bg = engine::GameObject::CreateWith<engine::RectTransform>("Bg", tab->transform());
            // The height must be above zero because the tests compare tab heights by ratio: from
            // 90, the tab that is not shown stands at 90 * 0.8 = 72.
            static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({200.0f, 90.0f});
            auto* item = tab->AddComponent<game::TopBarItem>();
            game::TopBarItemTestAccess::SetActiveBtn(*item, opened);
            game::TopBarItemTestAccess::SetUnActiveBtn(*item, locked);
            game::TopBarItemTestAccess::SetBg(*item, bg->AddComponent<engine::Image>());
            game::TopBarItemTestAccess::SetLogo(*item, engine::GameObject::CreateWith<engine::RectTransform>("Logo", tab->transform())->AddComponent<engine::Image>());
            return tab;
        });
    }

    void TearDown() override {
        // The controller was built from pointers to the views and the shop, so it goes before the
        // base class tears the scene down.
        controller.reset();
        game::ShopSaverTestAccess::Forget();
        game::ShopDataTestAccess::Forget();
        UiModuleFixture::TearDown();
    }

    // A shop file: a0, a1, b0 owned; a0 and b0 equipped.
    static std::vector<Record> DefaultRecords() {
        // One item per category is equipped. Two items of A (a2, a3) and one of B (b1) are locked,
        // so a random pick has two candidates in A and a certain result in B.
        return {{"a0", true, true}, {"a1", true, false}, {"a2", false, false}, {"a3", false, false}, {"b0", true, true}, {"b1", false, false}};
    }

    // Writes the player's file in the saver's format, for example
    // {"_saveModelsList":[{"hash":"a0","isPurchased":true,"isEquipped":true,"alreadyPayed":0}]}.
    // Call it before LoadShop.
    void WriteShopFile(const std::vector<Record>& records) {
        // Starting from array() keeps an empty record list as [] instead of null, and ordered_json
        // keeps the keys in the order they are added.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [hash, purchased, equipped] : records) {
            // Four pairs that each start with a string are read by the JSON library as one object,
            // not as an array of arrays.
            list.push_back({{"hash", hash}, {"isPurchased", purchased}, {"isEquipped", equipped}, {"alreadyPayed", 0}});
        }
        data.Write("ShopData", nlohmann::ordered_json{{"_saveModelsList", list}}.dump());
    }

    // Fills the shop and coins pointers that the other helpers use. Both come from the asset
    // registry, so the fixture never deletes them.
    game::ShopData* LoadShop() {
        shop = engine::AssetRegistry::Load<game::ShopData>("Shop");
        // Loading the asset gives the categories and items; this second step brings in the
        // player's state, so the save file has to be in place already.
        shop->Load();
        coins = engine::AssetRegistry::Load<game::Currency>("Coins");
        return shop;
    }

    // The views of one shop (not yet wired).
    ShopParts MakeViews(const std::string& name = "Shop") {
        ShopParts parts;
        // The scope lasts until the function returns, so every reference below is set while it is
        // still open.
        engine::World::ConstructionScope scope;
        engine::GameObject* shopObject = MakeUiObject(name);
        engine::GameObject* tabContent = MakeUiObject("TabContent", shopObject->transform());
        // Both offsets are non-zero on purpose: a reset to the first tab must bring y from 30 to 0
        // and leave x at 12, and the test can see both.
        static_cast<engine::RectTransform*>(tabContent->transform())->SetOffsetMin({12.0f, 30.0f});
        parts.tabContent = tabContent->transform();
        parts.topBar = MakeUiObject("TopBar", shopObject->transform())->AddComponent<game::ShopTopBarView>();
        // The name must match the one given to Prefab::Register in RegisterTemplates; the same
        // holds for "Test/ShopCell" below.
        game::ShopTopBarViewTestAccess::SetTopBarItemTemplate(*parts.topBar, engine::PrefabReference{"Test/ShopTab"});
        game::ShopTopBarViewTestAccess::SetContent(*parts.topBar, tabContent->transform());

        engine::GameObject* grid = MakeUiObject("Grid", shopObject->transform());
        grid->AddComponent<engine::GridLayoutGroup>();
        parts.gridContent = grid->transform();
        engine::GameObject* bar = MakeUiObject("BottomBar", shopObject->transform());
        engine::GameObject* reward = MakeUiObject("Reward", bar->transform());
        parts.reward = reward->AddComponent<engine::Button>();
        game::ShopRewardButton* rewardButton = reward->AddComponent<game::ShopRewardButton>();
        engine::GameObject* unlock = MakeUiObject("Unlock", bar->transform());
        parts.unlock = unlock->AddComponent<game::UIButton>();
        parts.unlock->IsDefaultAnimationInteract = false;
        // Added after its two buttons exist, since the calls below hand them over.
        parts.bottomBar = bar->AddComponent<game::ShopBottomBarView>();
        game::ShopBottomBarViewTestAccess::SetRewardButton(*parts.bottomBar, rewardButton);
        game::ShopBottomBarViewTestAccess::SetUnlockBtn(*parts.bottomBar, parts.unlock);
        game::ShopBottomBarViewTestAccess::SetPriceLabel(*parts.bottomBar, MakeUiObject("Price", bar->transform())->AddComponent<engine::Text>());

        parts.view = MakeUiObject("View", shopObject->transform())->AddComponent<game::ShopView>();
        game::ShopViewTestAccess::SetShopItemTemplate(*parts.view, engine::PrefabReference{"Test/ShopCell"});
        // Cells of both categories are made under this one grid, which is why tests count its
        // active children and not its children alone.
        game::ShopViewTestAccess::SetContent(*parts.view, grid->transform());
        game::ShopViewTestAccess::SetShopBottomBarView(*parts.view, parts.bottomBar);
        game::ShopViewTestAccess::SetScrollbar(*parts.view, MakeUiObject("Scrollbar", shopObject->transform())->AddComponent<engine::Scrollbar>());
        return parts;
    }

    // Loads the shop over `records` and wires a controller to fresh views.
    ShopParts MakeShop(const std::vector<Record>& records = DefaultRecords()) {
        // The file comes first, then the shop that reads it, then the views, and last the
        // controller that joins them.
        WriteShopFile(records);
        LoadShop();
        ShopParts parts = MakeViews();
        // The new controller is built before the assignment destroys an old one, so tests that
        // call this in a loop reset the controller themselves between passes.
        controller = std::make_unique<game::TemplateShopController>(shop, parts.topBar, parts.view, coins);
        return parts;
    }

    // Needs LoadShop to have run. Valid indexes are 0 for A and 1 for B.
    game::ShopData::CategoryData* Category(int index) { return &shop->CategoriesList()[static_cast<std::size_t>(index)]; }
    // Gives an empty list for a category that has not been shown yet, because its cells are made
    // on first showing.
    std::vector<game::ShopItemView*> Cells(const ShopParts& parts, int category) { return parts.view->Cells(Category(category)); }

    // Gives the hash of the category's current skin, or an empty string when none is set, so a
    // comparison fails cleanly instead of following a null pointer.
    std::string Selected(int category) {
        game::Skin* skin = Category(category)->CategoriesValue()->Value();
        return skin ? skin->Hash() : "";
    }

    // A field of every record of the shop file, as hash -> value.
    std::vector<std::string> FileHashesWhere(const char* field) const {
        // Reads the file on disk, not the shop in memory, so a match proves that the change was
        // saved. Hashes keep the file's order: over the default records "isPurchased" gives a0,
        // a1, b0.
        std::vector<std::string> hashes;
        const nlohmann::json file = nlohmann::json::parse(data.Read("ShopData"));
        for (const auto& record : file.at("_saveModelsList")) {
            // The field must hold a boolean. The JSON library throws on a number, so
            // "alreadyPayed" cannot be asked for here.
            if (record.at(field)) hashes.push_back(record.at("hash"));
        }
        return hashes;
    }

    // Calls the pointer handler directly, without placing a pointer on the screen. The two casts
    // choose the handler by real type; a null pointer or another kind of component does nothing.
    static void Press(engine::Component* handler) {
        engine::PointerEventData pointer;
        if (auto* cell = dynamic_cast<game::ShopItemView*>(handler)) cell->OnPointerDown(pointer);
        if (auto* tab = dynamic_cast<game::TopBarItem*>(handler)) tab->OnPointerDown(pointer);
    }

    // The outline marks the selected cell: 1 when selected, 0 when not. It changes over time, so
    // step some frames before reading it.
    static float OutlineAlpha(const game::ShopItemView* cell) { return cell->imageOutline()->color().a; }

    // Members are destroyed in reverse order, so the folder is removed after everything declared
    // below it.
    testsupport::TempFolder assets;
    // Tests compare these sprites by pointer with what a cell shows, so cells must be given these
    // same objects.
    std::shared_ptr<engine::Sprite> opened;
    std::shared_ptr<engine::Sprite> locked;
    // Null until LoadShop runs, as is coins.
    game::ShopData* shop = nullptr;
    game::Currency* coins = nullptr;
    std::unique_ptr<game::TemplateShopController> controller;
};

} // namespace templateshop
