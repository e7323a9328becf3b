#include "game/support/EngineFixture.h"
#include "game/support/StoreSandboxSupport.h"

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace game;

namespace {

// Three categories: A (a0 a1 a2), B (b0 b1) and C (c0, and c1 sold as the subscription "vip").
class ShopSaverTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetRegistry::SetRoot(assets.path());
        for (const char* hash : {"a0", "a1", "a2", "b0", "b1", "c0", "c1"}) {
            assets.Write(std::string("Skins/") + hash + ".json", std::string(R"({"$type": "Skin", "_hash": ")") + hash + "\"}");
        }
        for (const char* category : {"A", "B", "C"}) assets.Write(std::string("Categories/") + category + ".json", R"({"$type": "CategoryInstance"})");
        assets.Write("Shop.json", R"({
          "$type": "ShopData",
          "_categories": [
            { "_categoriesValue": {"$ref": "Categories/A"}, "_title": "A", "_items": [
                { "_skin": {"$ref": "Skins/a0"} }, { "_skin": {"$ref": "Skins/a1"} }, { "_skin": {"$ref": "Skins/a2"} } ] },
            { "_categoriesValue": {"$ref": "Categories/B"}, "_title": "B", "_items": [
                { "_skin": {"$ref": "Skins/b0"} }, { "_skin": {"$ref": "Skins/b1"} } ] },
            { "_categoriesValue": {"$ref": "Categories/C"}, "_title": "C", "_items": [
                { "_skin": {"$ref": "Skins/c0"} },
                { "_skin": {"$ref": "Skins/c1"}, "_purchaseRuleParams": {"purchaseRuleType": "Subscription", "productId": "vip"} } ] }
          ]})");
    }

    ShopData* Load() {
        ShopData* shop = engine::AssetRegistry::Load<ShopData>("Shop");
        shop->Load();
        return shop;
    }

    // Writes a shop file of (hash, purchased, equipped) records.
    void WriteFile(const std::vector<std::tuple<std::string, bool, bool>>& records) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [hash, purchased, equipped] : records) {
            list.push_back({{"hash", hash}, {"isPurchased", purchased}, {"isEquipped", equipped}, {"alreadyPayed", 0}});
        }
        data.Write("ShopData", nlohmann::ordered_json{{"_saveModelsList", list}}.dump());
    }

    // The equipped hashes of the file, in record order.
    std::vector<std::string> EquippedInFile() const {
        std::vector<std::string> equipped;
        const nlohmann::json file = nlohmann::json::parse(data.Read("ShopData"));
        for (const auto& record : file.at("_saveModelsList")) {
            if (record.at("isEquipped")) equipped.push_back(record.at("hash"));
        }
        return equipped;
    }

    static std::string Selected(ShopData* shop, int category) {
        Skin* skin = shop->CategoriesList()[static_cast<std::size_t>(category)].CategoriesValue()->Value();
        return skin ? skin->Hash() : "";
    }

    testsupport::TempFolder assets;
};

TEST_F(ShopSaverTest, FirstStartRecordsEveryItemWithItemZeroPurchasedAndEquipped) {
    ShopData* shop = Load();
    const auto records = nlohmann::ordered_json::parse(data.Read("ShopData")).at("_saveModelsList");
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].dump(), R"({"hash":"a0","isPurchased":true,"isEquipped":true,"alreadyPayed":0})");
    EXPECT_EQ(records[1].dump(), R"({"hash":"a1","isPurchased":false,"isEquipped":false,"alreadyPayed":0})");
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a0", "b0", "c0"}));
    EXPECT_EQ(Selected(shop, 0), "a0");
    EXPECT_EQ(Selected(shop, 1), "b0");
}

TEST_F(ShopSaverTest, AFileAppliesEachItemsStateAndTheSelectedSkins) {
    WriteFile({{"a0", true, false}, {"a1", true, true}, {"a2", true, false}, {"b0", true, true}, {"b1", false, false},
               {"c0", true, true}, {"c1", false, false}, {"gone", true, true}});
    ShopData* shop = Load();
    auto& items = shop->CategoriesList()[0].Items();
    EXPECT_TRUE(items[1].IsEquipped());
    EXPECT_TRUE(items[2].GetPurchased());
    EXPECT_EQ(Selected(shop, 0), "a1");
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a1", "b0", "c0", "gone"})) << "records of unknown items stay as they were";
}

TEST_F(ShopSaverTest, SeveralEquippedItemsInACategoryLeaveTheLastOneEquipped) {
    WriteFile({{"a0", true, true}, {"a1", false, false}, {"a2", true, true}, {"b0", true, true}, {"b1", false, false},
               {"c0", true, true}, {"c1", false, false}});
    ShopData* shop = Load();
    EXPECT_EQ(Selected(shop, 0), "a2");
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a2", "b0", "c0"}));
}

TEST_F(ShopSaverTest, EveryCategoryWithoutAnEquippedItemIsRepairedAtOnce) {
    WriteFile({{"a0", false, false}, {"a1", true, false}, {"a2", false, false}, {"b0", true, false}, {"b1", false, false},
               {"c0", true, true}, {"c1", false, false}});
    ShopData* shop = Load();
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a1", "b0", "c0"}));
    EXPECT_EQ(Selected(shop, 0), "a1");
    EXPECT_EQ(Selected(shop, 1), "b0");
}

TEST_F(ShopSaverTest, ALapsedSubscriptionSkinIsTakenOffOnceTheToolkitHasStarted) {
    WriteFile({{"a0", true, true}, {"a1", false, false}, {"a2", false, false}, {"b0", true, true}, {"b1", false, false},
               {"c0", true, false}, {"c1", true, true}});
    ShopData* shop = Load();
    EXPECT_EQ(Selected(shop, 2), "c1");

    WexoToolKit::Instance().Initilize(nullptr).Forget();
    ASSERT_TRUE(StepUntil([] { return WexoToolKit::Instance().wasInitialized(); }));
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a0", "b0", "c0"}));
    EXPECT_EQ(Selected(shop, 2), "c0");
}

TEST_F(ShopSaverTest, AnActiveSubscriptionSkinStaysOn) {
    WriteFile({{"a0", true, true}, {"a1", false, false}, {"a2", false, false}, {"b0", true, true}, {"b1", false, false},
               {"c0", true, false}, {"c1", true, true}});
    testsupport::SellSubscriptionInSandbox("vip", "com.test_vip", true);
    ShopData* shop = Load();
    WexoToolKit::Instance().Initilize(nullptr).Forget();
    ASSERT_TRUE(StepUntil([] { return WexoToolKit::Instance().wasInitialized(); }));
    EXPECT_EQ(Selected(shop, 2), "c1");
}

} // namespace
