/*
 * Runs the shop's load and save cycle against real files in temporary folders. The fixture writes
 * a small catalogue as assets, a test may then put a "ShopData" save file in the data folder, and
 * Load() merges the two and writes the result back. The checks therefore look at both sides: the
 * items and selected skins in memory, and the JSON on disk. A save file, a stored wallet or a
 * sandbox subscription has to be in place before the step that reads it, and Restart() lets one
 * test go through several starts.
 */
#include "game/support/EngineFixture.h"
#include "game/support/StoreSandboxSupport.h"

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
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
        // The "_hash" inside each file is what ties a skin to its save record, since the records
        // in these tests carry hashes and no asset paths.
        for (const char* hash : {"a0", "a1", "a2", "b0", "b1", "c0", "c1"}) {
            assets.Write(std::string("Skins/") + hash + ".json", std::string(R"({"$type": "Skin", "_hash": ")") + hash + "\"}");
        }
        for (const char* category : {"A", "B", "C"}) assets.Write(std::string("Categories/") + category + ".json", R"({"$type": "CategoryInstance"})");
        // The order here matters: new records are written in this order, and the tests reach items
        // by position, so Items()[1] of category 1 is b1.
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

    // The registry only supplies the catalogue; the second call applies the save file to it and
    // writes the file again. Anything a test wants to be read must be on disk before this.
    ShopData* Load() {
        ShopData* shop = engine::AssetRegistry::Load<ShopData>("Shop");
        shop->Load();
        return shop;
    }

    // Writes a shop file of (hash, purchased, equipped) records.
    void WriteFile(const std::vector<std::tuple<std::string, bool, bool>>& records) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [hash, purchased, equipped] : records) {
            // Each inner pair starts with a string, so the JSON library builds an object from the
            // list and not an array of arrays.
            list.push_back({{"hash", hash}, {"isPurchased", purchased}, {"isEquipped", equipped}, {"alreadyPayed", 0}});
        }
        data.Write("ShopData", nlohmann::ordered_json{{"_saveModelsList", list}}.dump());
    }

    // The equipped hashes of the file, in record order.
    std::vector<std::string> EquippedInFile() const {
        std::vector<std::string> equipped;
        // The file is read from disk on each call, so a check made after a later change sees that
        // change without another Load().
        const nlohmann::json file = nlohmann::json::parse(data.Read("ShopData"));
        for (const auto& record : file.at("_saveModelsList")) {
            if (record.at("isEquipped")) equipped.push_back(record.at("hash"));
        }
        return equipped;
    }

    // Gives an empty string when the category has no selected skin, so a comparison fails with a
    // readable message instead of following a null pointer.
    static std::string Selected(ShopData* shop, int category) {
        Skin* skin = shop->CategoriesList()[static_cast<std::size_t>(category)].CategoriesValue()->Value();
        return skin ? skin->Hash() : "";
    }

    // A new run of the game on the same data folder.
    void Restart() {
        // The test framework calls TearDown() once more at the end, so the pair must run in this
        // order to keep every SetUp() matched. Callers fetch a new ShopData afterwards and drop
        // the old pointer.
        TearDown();
        SetUp();
    }

    // A member of the fixture, so it outlasts a TearDown() in the middle of a test; the SetUp()
    // that follows writes the same asset files again.
    testsupport::TempFolder assets;
};

TEST_F(ShopSaverTest, FirstStartRecordsEveryItemWithItemZeroPurchasedAndEquipped) {
    ShopData* shop = Load();
    // The ordered JSON type keeps the keys as they stand in the file. The plain type sorts them,
    // which would put "alreadyPayed" first and break the exact text comparisons below.
    const auto records = nlohmann::ordered_json::parse(data.Read("ShopData")).at("_saveModelsList");
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].dump(), R"({"hash":"a0","isPurchased":true,"isEquipped":true,"alreadyPayed":0})");
    EXPECT_EQ(records[1].dump(), R"({"hash":"a1","isPurchased":false,"isEquipped":false,"alreadyPayed":0})");
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a0", "b0", "c0"}));
    EXPECT_EQ(Selected(shop, 0), "a0");
    EXPECT_EQ(Selected(shop, 1), "b0");
}

TEST_F(ShopSaverTest, AFileAppliesEachItemsStateAndTheSelectedSkins) {
    // "gone" matches no item of the catalogue. It is marked as equipped so that the check on the
    // file can show it was neither dropped nor changed.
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
    // a0 and a2 are both equipped in category A. The later one wins, and a0 must lose its flag in
    // the file too, or the conflict would return at the next start.
    WriteFile({{"a0", true, true}, {"a1", false, false}, {"a2", true, true}, {"b0", true, true}, {"b1", false, false},
               {"c0", true, true}, {"c1", false, false}});
    ShopData* shop = Load();
    EXPECT_EQ(Selected(shop, 0), "a2");
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a2", "b0", "c0"}));
}

TEST_F(ShopSaverTest, EveryCategoryWithoutAnEquippedItemIsRepairedAtOnce) {
    // Two categories are broken, so a repair that stopped after the first would fail here. In A
    // the choice falls on a1, the purchased item, and not on a0, which comes first but is not
    // owned.
    WriteFile({{"a0", false, false}, {"a1", true, false}, {"a2", false, false}, {"b0", true, false}, {"b1", false, false},
               {"c0", true, true}, {"c1", false, false}});
    ShopData* shop = Load();
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a1", "b0", "c0"}));
    EXPECT_EQ(Selected(shop, 0), "a1");
    EXPECT_EQ(Selected(shop, 1), "b0");
}

TEST_F(ShopSaverTest, ALapsedSubscriptionSkinIsTakenOffOnceTheToolkitHasStarted) {
    // c1 is saved as bought and equipped, but this test sells no "vip" subscription in the
    // sandbox. c0 is owned and not equipped, which leaves something to fall back to.
    WriteFile({{"a0", true, true}, {"a1", false, false}, {"a2", false, false}, {"b0", true, true}, {"b1", false, false},
               {"c0", true, false}, {"c1", true, true}});
    ShopData* shop = Load();
    // Until the toolkit has started, the saved choice stands; the subscription is judged only
    // after that.
    EXPECT_EQ(Selected(shop, 2), "c1");

    // The returned task is not awaited, so the frames have to be stepped until the toolkit reports
    // that it is ready.
    WexoToolKit::Instance().Initilize(nullptr).Forget();
    ASSERT_TRUE(StepUntil([] { return WexoToolKit::Instance().wasInitialized(); }));
    // No second Load() happens here: the end of the toolkit's start alone must change both the
    // file and the selected skin.
    EXPECT_EQ(EquippedInFile(), (std::vector<std::string>{"a0", "b0", "c0"}));
    EXPECT_EQ(Selected(shop, 2), "c0");
}

TEST_F(ShopSaverTest, AnActiveSubscriptionSkinStaysOn) {
    WriteFile({{"a0", true, true}, {"a1", false, false}, {"a2", false, false}, {"b0", true, true}, {"b1", false, false},
               {"c0", true, false}, {"c1", true, true}});
    // The records equal those of the lapsed case, so this subscription is the one thing that makes
    // the outcome differ. It is set up before the toolkit starts.
    testsupport::SellSubscriptionInSandbox("vip", "com.test_vip", true);
    ShopData* shop = Load();
    WexoToolKit::Instance().Initilize(nullptr).Forget();
    ASSERT_TRUE(StepUntil([] { return WexoToolKit::Instance().wasInitialized(); }));
    EXPECT_EQ(Selected(shop, 2), "c1");
}

} // namespace

namespace {

// Every record of a sound file for the test shop: a1 and b1 bought, a1 equipped.
std::string Records(const std::string& a1Record) {
    // The text is joined by hand so that a1's place can hold anything, even something that is no
    // record: passing 17 makes the second list element a bare number. The a2 count of 2 and the b1
    // purchase are there to show whether the neighbours survive.
    return std::string(R"({"_saveModelsList":[)") +
           R"({"hash":"a0","isPurchased":true,"isEquipped":false,"alreadyPayed":0},)" + a1Record + "," +
           R"({"hash":"a2","isPurchased":false,"isEquipped":false,"alreadyPayed":2},)"
           R"({"hash":"b0","isPurchased":true,"isEquipped":true,"alreadyPayed":0},)"
           R"({"hash":"b1","isPurchased":true,"isEquipped":false,"alreadyPayed":0},)"
           R"({"hash":"c0","isPurchased":true,"isEquipped":true,"alreadyPayed":0},)"
           R"({"hash":"c1","isPurchased":false,"isEquipped":false,"alreadyPayed":0}]})";
}

} // namespace

TEST_F(ShopSaverTest, ADamagedFileKeepsEveryValidValueAndIsSetAside) {
    // The brackets balance, so the text is well-formed JSON and only its depth is the problem.
    // Such a file is given up as a whole, which is why its case expects the other records to be
    // lost as well.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Recovery works field by field: with "yes" as the purchase flag, a1 counts as not bought but
    // keeps its count of 1. Counts that do not fit become 0. 4294967396 is 2^32 + 100, so a plain
    // cut to 32 bits would give 100, and the expected 0 rules that out.
    const struct Case {
        const char* name;
        std::string file;
        bool a1Purchased;
        int a1Paid;
        bool othersKept; // a2's ads and b1's purchase survive
    } cases[] = {
        {"one wrong type", Records(R"({"hash":"a1","isPurchased":"yes","isEquipped":true,"alreadyPayed":1})"), false, 1, true},
        {"ads watched of 1e300", Records(R"({"hash":"a1","isPurchased":true,"isEquipped":true,"alreadyPayed":1e300})"), true, 0, true},
        {"ads watched past an int", Records(R"({"hash":"a1","isPurchased":true,"isEquipped":true,"alreadyPayed":4294967396})"), true, 0, true},
        {"a negative count", Records(R"({"hash":"a1","isPurchased":true,"isEquipped":true,"alreadyPayed":-3})"), true, 0, true},
        {"a field missing", Records(R"({"hash":"a1","isEquipped":true,"alreadyPayed":1})"), false, 1, true},
        {"a record without its hash", Records(R"({"isPurchased":true,"isEquipped":true,"alreadyPayed":1})"), false, 0, true},
        {"a record that is not an object", Records("17"), false, 0, true},
        {"a record nested 200000 deep", Records(R"({"hash":"a1","x":)" + deep + "}"), false, 0, false},
        {"a list that is not a list", R"({"_saveModelsList":{"hash":"a1"}})", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Clears what the previous case left, above all its set-aside copy, so that the count of
        // exactly one below belongs to this case.
        for (const std::string& entry : data.Entries()) std::filesystem::remove(data.path() / entry);
        data.Write("ShopData", c.file);
        testsupport::LogCapture log;
        ShopData* shop = Load();
        auto& a = shop->CategoriesList()[0].Items();
        auto& b = shop->CategoriesList()[1].Items();
        EXPECT_EQ(a[1].GetPurchased(), c.a1Purchased);
        EXPECT_EQ(a[1].AlreadyPayed(), c.a1Paid);
        EXPECT_EQ(a[2].AlreadyPayed(), c.othersKept ? 2 : 0);
        EXPECT_EQ(b[1].GetPurchased(), c.othersKept);
        EXPECT_TRUE(log.Has({"ShopData", "damaged"}));
        int setAside = 0;
        // rfind with position 0 tests for a prefix, so the rest of the name after
        // "ShopData.corrupt-" may be anything.
        for (const std::string& entry : data.Entries()) setAside += entry.rfind("ShopData.corrupt-", 0) == 0 ? 1 : 0;
        EXPECT_EQ(setAside, 1) << "the damaged file is kept beside the new one";
        // The file written in its place holds what was recovered, one record per item.
        const auto records = nlohmann::json::parse(data.Read("ShopData")).at("_saveModelsList");
        // Seven even when the list was unusable, because an item without a record gets a fresh
        // one.
        EXPECT_EQ(records.size(), 7u);
    }
}

TEST_F(ShopSaverTest, AnItemWithoutARecordGetsOneAtTheEndAndItsPurchaseSurvivesARestart) {
    // b1 and a2 came with a catalogue update; the records there keep their order.
    WriteFile({{"b0", true, true}, {"a0", true, true}, {"c0", true, true}, {"a1", false, false}, {"c1", false, false}});
    ShopData* shop = Load();
    std::vector<std::string> order;
    const nlohmann::json saved = nlohmann::json::parse(data.Read("ShopData"));
    for (const auto& record : saved.at("_saveModelsList")) order.push_back(record.at("hash"));
    // The five known records stay in their odd order; a2 and b1 follow in catalogue order.
    EXPECT_EQ(order, (std::vector<std::string>{"b0", "a0", "c0", "a1", "c1", "a2", "b1"}));

    // b1 is item 4 of the catalogue counted from zero, while record 4 of the file is c1 and its
    // own record is the seventh. Matching by position would store the purchase under the wrong
    // hash, which the checks after the restart would show.
    shop->CategoriesList()[1].Items()[1].SetPurchased(true, true);
    Restart();
    shop = Load();
    EXPECT_TRUE(shop->CategoriesList()[1].Items()[1].GetPurchased());
    EXPECT_FALSE(shop->CategoriesList()[0].Items()[2].GetPurchased());
}

TEST_F(ShopSaverTest, APurchaseStoppedBetweenPaymentAndGrantIsFinishedAtTheNextStart) {
    const struct Case {
        const char* name;
        int storedCoins;
        bool granted;
    } cases[] = {
        {"stopped before the payment", 500, false},
        {"stopped after the payment", 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The wallet decides whether the payment happened: the note says 500 coins before and a
        // price of 200, so a balance of 300 means paid and 500 means not paid. It must be stored
        // before Load() makes that comparison.
        engine::StoredSettings::SetInt("Wallet", c.storedCoins);
        std::string file = Records(R"({"hash":"a1","isPurchased":false,"isEquipped":false,"alreadyPayed":0})");
        // Drops the closing brace of the whole object so that the pending list can be added as a
        // second key.
        file.pop_back();
        file += R"(,"_pendingGrants":[{"hash":"a1","currencyKey":"Wallet","coinsBefore":500,"price":200}]})";
        data.Write("ShopData", file);
        ShopData* shop = Load();
        EXPECT_EQ(shop->CategoriesList()[0].Items()[1].GetPurchased(), c.granted);
        const auto saved = nlohmann::json::parse(data.Read("ShopData"));
        // The note goes in both cases. If it stayed, a later start could compare it with a wallet
        // that has changed for other reasons.
        EXPECT_FALSE(saved.contains("_pendingGrants"));
        EXPECT_EQ(saved.at("_saveModelsList")[1].at("isPurchased"), c.granted);
        EXPECT_EQ(engine::StoredSettings::GetInt("Wallet"), c.storedCoins) << "no second payment";
    }
}
