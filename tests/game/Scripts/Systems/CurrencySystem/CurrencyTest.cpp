/*
 * Checks how a currency changes, limits, stores and reports its count. The first group uses the
 * shipped currency assets and captured analytics reports: AddToValue with two arguments only makes
 * the change, while the form with an effect and a place also sends a report. The second group
 * writes its own small asset files and restarts the engine over the same folders to see what is
 * kept. Assets are shared within a run, so table tests first bring the count back to a known
 * start.
 */
#include "CurrencyTestFixture.h"

#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/TestFolders.h"

#include "game/Scripts/Systems/CurrencySystem/CurrencyRegistration.h"
#include "game/Scenes/BootSceneConfig.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/StoredSettings.h"

#include <climits>
#include <filesystem>
#include <fstream>

using namespace game;
using currencytest::CurrencyFixture;

namespace {

// Equal to the largest int, 2147483647. Adding its negative empties any valid count, which the
// tests use as a reset.
constexpr int MAX = Currency::MAX_COINS;

using CurrencyRulesTest = CurrencyFixture;

// Sums are limited at both ends: MAX - 5 plus 10 would be 5 too many and gives MAX, while 30 - 50
// gives 0. INT_MIN is listed because its positive counterpart does not fit in an int, so code that
// negates the change would overflow.
TEST_F(CurrencyRulesTest, ACountStaysBetweenZeroAndTheLargest32BitValue) {
    struct Case {
        const char* name;
        int start;
        int change;
        int expected;
    };
    const Case cases[] = {
        {"a plain income", 30, 20, 50},
        {"spending exactly what there is", 30, -30, 0},
        {"spending more than there is leaves 0", 30, -50, 0},
        {"spending from nothing", 0, -1, 0},
        {"the most negative change", 10, INT_MIN, 0},
        {"a change of 0", 7, 0, 7},
        {"an income that would wrap saturates", MAX - 5, 10, MAX},
        {"the largest income on the largest count", MAX, INT_MAX, MAX},
        {"spending from the largest count", MAX, -1, MAX - 1},
    };
    Currency* coins = Coins();
    ASSERT_NE(coins, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the count and then adds the start. The assertion after it stops the test if the
        // reset failed, so a wrong start is not mistaken for a wrong change.
        coins->AddToValue(-MAX, std::nullopt);
        coins->AddToValue(c.start, std::nullopt);
        ASSERT_EQ(coins->Value().Coins, c.start);
        coins->AddToValue(c.change, std::nullopt);
        EXPECT_EQ(coins->Value().Coins, c.expected);
        // The stored number is updated with the change itself, without a separate save. The
        // fallback of -1 can never be a real count, so a missing key fails the check.
        EXPECT_EQ(engine::StoredSettings::GetInt(coins->key(), -1), c.expected);
        EXPECT_TRUE(coins->HasEnoughAmount(c.expected));
        // At MAX there is no larger int to ask for: adding 1 would overflow.
        if (c.expected < MAX) {
            EXPECT_FALSE(coins->HasEnoughAmount(c.expected + 1));
        }
    }
}

// The counts run 5, then 5 + 0 = 5, then 5 - 9 limited to 0, then 0 - 1 limited to 0. Handlers get
// the count after the change and must expect the same number twice.
TEST_F(CurrencyRulesTest, EveryChangeIsHeardEvenAChangeOfZero) {
    Currency* coins = Coins();
    std::vector<int> heard;
    coins->OnValueChanged.Subscribe([&](const CurrencyData& value) { heard.push_back(value.Coins); });
    coins->AddToValue(5, std::nullopt);
    coins->AddToValue(0, std::nullopt);
    coins->AddToValue(-9, std::nullopt);
    coins->AddToValue(-1, std::nullopt); // 0 stays 0, still a change
    EXPECT_EQ(heard, (std::vector<int>{5, 5, 0, 0}));
}

TEST_F(CurrencyRulesTest, WithoutPlacesTheEffectFliesBetweenTheDefaultEndsWithTheAssetsSound) {
    Currency* coins = Coins();
    engine::Transform* counter = engine::GameObject::Create("Counter")->transform();
    engine::Transform* origin = engine::GameObject::Create("Origin")->transform();
    engine::Transform* chest = engine::GameObject::Create("Chest")->transform();
    engine::Transform* icon = engine::GameObject::Create("Icon")->transform();
    // The default ends belong to the asset and are used by each later change that brings no places
    // of its own.
    coins->SetEffectFromTransform(origin);
    coins->SetEffectToTransform(counter);
    EXPECT_EQ(coins->EffectFromTransform(), origin);
    EXPECT_EQ(coins->EffectToTransform(), counter);

    coins->AddToValue(10, std::nullopt);
    ASSERT_TRUE(coins->Value().PositionData.has_value());
    EXPECT_EQ(coins->Value().PositionData->fromTransform.Get(), origin);
    EXPECT_EQ(coins->Value().PositionData->toTransform.Get(), counter);
    EXPECT_EQ(coins->Value().soundClipType, SoundClipType::HUD_Coin);

    // Given places are used as they are, and the sound of the previous value is kept.
    coins->soundClipType = SoundClipType::Take_Coin;
    coins->AddToValue(10, PositionData(chest, icon));
    EXPECT_EQ(coins->Value().PositionData->fromTransform.Get(), chest);
    EXPECT_EQ(coins->Value().PositionData->toTransform.Get(), icon);
    EXPECT_EQ(coins->Value().soundClipType, SoundClipType::HUD_Coin);

    // Only a change without places takes the asset's sound afresh, so Take_Coin, set before the
    // previous change, first appears here.
    coins->AddToValue(10, std::nullopt);
    EXPECT_EQ(coins->Value().soundClipType, SoundClipType::Take_Coin);

    // A destroyed default end reads as none, never as a freed object.
    engine::GameObject::Destroy(counter->gameObject());
    // The destruction is complete after a frame; from then on the default end reads as null.
    Step();
    EXPECT_EQ(coins->EffectToTransform(), nullptr);
    // The change still works with one end missing. Its position data is present but has no target,
    // so a reader must check the transform as well as the optional.
    coins->AddToValue(1, std::nullopt);
    EXPECT_EQ(coins->Value().PositionData->toTransform.Get(), nullptr);
}

// Only 30 of the requested 50 can be taken, yet the report gives 50, the size of the request, with
// its sign shown by Outcome. The first change uses the short form and sends nothing, so there is
// exactly one report.
TEST_F(CurrencyRulesTest, TheFullChangeSetsTheEffectAndReportsWithItsPlace) {
    Currency* coins = Coins();
    coins->AddToValue(30, std::nullopt);
    coins->AddToValue(-50, FxEnum::P_GoldAttractor, std::nullopt, "shop");
    EXPECT_EQ(coins->CurrencyFX, FxEnum::P_GoldAttractor);
    EXPECT_EQ(coins->Value().Coins, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].list, "SoftCurrency");
    EXPECT_EQ(reports[0].name, "soft_currency_transition");
    // The initial amount is read after the change has been recorded: the amount after it.
    const DesignEventValueList expected{{"ab_id", ""},
                                        {"currency_type", "Soft"},
                                        {"currency_name", "Coins"},
                                        {"currency_change_value", "50"},
                                        {"currency_initial_amount", "0"},
                                        {"currency_placement", "shop"},
                                        {"currency_transition_type", "Outcome"}};
    // The list is compared as a whole, so the order of the values counts as well as their content.
    EXPECT_EQ(reports[0].values, expected);
}

// The initial amount is the count after the change: 10 + 25 reports 35 and 100 - 40 reports 60.
// The change is given without a sign and without limiting, so 3 - 10 gems reports 10 with an
// amount of 0. INT_MIN has no positive int, so its size is reported as 2147483647.
TEST_F(CurrencyRulesTest, AnalyticsReportsTheirListTypeChangeInitialAmountAndPlace) {
    struct Case {
        const char* name;
        bool gems;
        int start;
        int change;
        const char* place;
        // When this is null the four strings after it are null too, and the test must leave the
        // case before using them.
        const char* list;  // null: nothing is sent
        const char* event;
        const char* changeValue;
        const char* initialAmount;
        const char* transition;
    };
    const Case cases[] = {
        {"coins earned on the result screen", false, 10, 25, "result", "SoftCurrency", "soft_currency_transition", "25", "35", "Income"},
        {"coins spent in the shop", false, 100, -40, "shop", "SoftCurrency", "soft_currency_transition", "40", "60", "Outcome"},
        {"gems bought", true, 0, 5, "IAP", "HardCurrency", "hard_currency_transition", "5", "5", "Income"},
        {"gems spent beyond the balance", true, 3, -10, "selector_1", "HardCurrency", "hard_currency_transition", "10", "0", "Outcome"},
        {"the battle pass gives an empty place", false, 0, 1, "", "SoftCurrency", "soft_currency_transition", "1", "1", "Income"},
        {"a saturating income reports the whole request", false, MAX - 1, INT_MAX, "IAP", "SoftCurrency", "soft_currency_transition",
         "2147483647", "2147483647", "Income"},
        {"the most negative change reports the largest value", true, 5, INT_MIN, "shop", "HardCurrency", "hard_currency_transition",
         "2147483647", "0", "Outcome"},
        {"a change of 0 is an Outcome that is not sent", false, 10, 0, "shop", nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Currency* currency = c.gems ? Gems() : Coins();
        currency->AddToValue(-MAX, std::nullopt);
        currency->AddToValue(c.start, std::nullopt);
        // Both logs are emptied after the start amount is set, so whatever they hold comes from
        // the change under test.
        reports.clear();
        toolkitLines.clear();
        currency->AddToValue(c.change, FxEnum::None, std::nullopt, c.place);
        if (!c.list) {
            EXPECT_TRUE(reports.empty());
            // A change of 0 still makes the call, but leaves only this log line in place of a
            // report.
            EXPECT_EQ(toolkitLines, (std::vector<std::string>{"Soft currency change value is 0. No need to send currency transition event"}));
            // Goes on before the expected list is built, since making a string from a null pointer
            // is undefined behaviour.
            continue;
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].list, c.list);
        EXPECT_EQ(reports[0].name, c.event);
        const DesignEventValueList expected{{"ab_id", ""},
                                            {"currency_type", c.gems ? "Hard" : "Soft"},
                                            {"currency_name", c.gems ? "Gems" : "Coins"},
                                            {"currency_change_value", c.changeValue},
                                            {"currency_initial_amount", c.initialAmount},
                                            {"currency_placement", c.place},
                                            {"currency_transition_type", c.transition}};
        EXPECT_EQ(reports[0].values, expected);
    }
}

// Sending a report by itself leaves the count at 12. The initial amount is also 12 and not 12 - 3,
// because it comes from the recorded previous count and no new change has been recorded.
TEST_F(CurrencyRulesTest, TheReportAloneReadsTheRecordedPreviousCount) {
    Currency* gems = Gems();
    gems->AddToValue(12, std::nullopt);
    reports.clear();
    gems->SendCurrencyEvent(-3, "shop"); // no change is made: only reported
    EXPECT_EQ(gems->Value().Coins, 12);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].values[3], (std::pair<std::string, std::string>{"currency_change_value", "3"}));
    EXPECT_EQ(reports[0].values[4], (std::pair<std::string, std::string>{"currency_initial_amount", "12"}));
    EXPECT_EQ(reports[0].values[6], (std::pair<std::string, std::string>{"currency_transition_type", "Outcome"}));
}

TEST_F(CurrencyRulesTest, WithoutAnAnalyticsManagerTheChangeIsMadeAndTheReportSkippedWithAWarning) {
    // Takes the context away from the toolkit, which leaves the currency without an analytics
    // manager. The change must not depend on one: the count reaches 8 and only the report is
    // dropped.
    WexoToolKitTestAccess::SetContext(WexoToolKit::Instance(), nullptr);
    Currency* coins = Coins();
    coins->AddToValue(8, FxEnum::P_GoldAttractor, std::nullopt, "result");
    EXPECT_EQ(coins->Value().Coins, 8);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Warned("AnalyticsManager is null, skipping analytics"));
}

// Guards the shipped data, not the code: a wrong flag, effect or sound in an asset file fails
// here. The hard currency flag matters to the reports, as it selects their list and event name.
TEST_F(CurrencyRulesTest, TheShippedCurrenciesAndTheBootConfigurationCarryThem) {
    Currency* coins = Coins();
    Currency* gems = Gems();
    Currency* points = Load("Currency/BattlePassPoints");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(points, nullptr);
    EXPECT_FALSE(coins->isHardCurrency);
    EXPECT_TRUE(gems->isHardCurrency);
    EXPECT_FALSE(points->isHardCurrency);
    EXPECT_EQ(coins->attractorFx, FxEnum::P_GoldAttractor);
    EXPECT_EQ(gems->attractorFx, FxEnum::P_GemsAttractor);
    EXPECT_EQ(coins->simpleFx, FxEnum::CoinCollectingVFX);
    EXPECT_EQ(gems->soundClipType, SoundClipType::HUD_Gem);
    // An unsaved currency would lose its count at each restart, and one without a sprite would
    // leave its icon blank.
    for (Currency* currency : {coins, gems, points}) {
        EXPECT_TRUE(currency->saved());
        EXPECT_FALSE(currency->CurrencySprite.empty());
    }
    // Every currency is stored under a key of its own.
    EXPECT_NE(coins->key(), gems->key());
    EXPECT_NE(gems->key(), points->key());
    EXPECT_NE(coins->key(), points->key());

    auto* boot = engine::Resources::Load<BootSceneConfig>("Scenes/Bootstrap");
    ASSERT_NE(boot, nullptr);
    // Compares pointers: the boot configuration must refer to the very object that loading the
    // coins gives, or a change made through one would not show in the other.
    EXPECT_EQ(boot->currency, coins);
}

// Currencies made from files of the test's own, so the editor defaults and the saved flag can
// be chosen; a restart is a new engine run over the same data folder.
class CurrencyStorageTest : public ::testing::Test {
protected:
    // Both files are written before the engine starts, so the first run can already load them. The
    // second file leaves out the saved flag, which makes that currency unsaved.
    void SetUp() override {
        Write("Currency/Saved.json", R"({"$type": "Currency", "key": "saved_coins", "saved": true, "value": {"Coins": 25}})");
        Write("Currency/Unsaved.json", R"({"$type": "Currency", "key": "unsaved_coins", "value": {"Coins": 4}})");
        Start();
    }
    void TearDown() override { Stop(); }

    // Also used by Restart, so it sets up everything a run needs. If the engine fails to start,
    // the assertion leaves this function and the currency system is not registered.
    void Start() {
        engine::EngineSettings settings;
        settings.headless = true;
        settings.assetsRoot = assets.path();
        settings.dataFolder = data.path();
        ASSERT_TRUE(engine::Engine::Initialize(settings));
        RegisterCurrencySystem();
    }
    // Shutdown comes first, while the assets are still there. Clearing the registry is what makes
    // a restart real: a currency left in it would keep its changed count and never be read back
    // from storage.
    void Stop() {
        engine::Engine::Shutdown();
        engine::AssetRegistryTestAccess::Clear();
        WexoToolKitTestAccess::Reset();
    }
    // The two folders stay, so asset files and stored values carry over. Currency pointers from
    // before this call must not be used again; load the currency anew.
    void Restart() {
        Stop();
        Start();
    }
    // An ofstream does not create missing folders, so they are made first. The stream is a
    // temporary and closes at the end of its statement, so the text is on disk when this returns.
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = assets.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Loads at each call instead of keeping a pointer, so it stays correct across restarts.
    static Currency* Saved() { return engine::AssetRegistry::Load<Currency>("Currency/Saved"); }
    static Currency* Unsaved() { return engine::AssetRegistry::Load<Currency>("Currency/Unsaved"); }

    // The folders are members, so they outlast each Stop and Start within a test, while the next
    // test gets a fresh pair.
    testsupport::TempFolder assets;
    testsupport::TempFolder data;
};

// Saved counts go on from the file's 25: 25 + 100 comes back as 125, and 25 - 500 is stored as 0,
// which must not be confused with nothing stored. The unsaved one reaches 14 and returns to the 4
// in its file.
TEST_F(CurrencyStorageTest, ACountSurvivesARestartAndOnlyASavedCurrencyIsStored) {
    struct Case {
        const char* name;
        bool saved;
        int change;
        int afterRestart;
    };
    const Case cases[] = {
        {"nothing stored yet: the editor default", true, 0, 25},
        {"a saved currency comes back with its count", true, 100, 125},
        {"spent to nothing, it comes back as 0, not as the default", true, -500, 0},
        {"an unsaved currency starts from its default every run", false, 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored values are removed before the restart, so the currency loaded next cannot pick up
        // the count of the case before.
        engine::StoredSettings::DeleteAll();
        Restart();
        Currency* currency = c.saved ? Saved() : Unsaved();
        ASSERT_NE(currency, nullptr);
        // The first case makes no change at all, so the key found below shows that loading a saved
        // currency already stores its default.
        if (c.change != 0) currency->AddToValue(c.change, std::nullopt);
        EXPECT_EQ(engine::StoredSettings::HasKey(currency->key()), c.saved);
        Restart();
        // The registry was cleared in the restart, so the earlier pointer is replaced before it is
        // used.
        currency = c.saved ? Saved() : Unsaved();
        EXPECT_EQ(currency->Value().Coins, c.afterRestart);
        // A loaded value flies nothing and sounds nothing.
        EXPECT_FALSE(currency->Value().PositionData.has_value());
        EXPECT_EQ(currency->Value().soundClipType, SoundClipType::Botton);
        // After loading, the previous count equals the current one, so the load does not look like
        // a change from 0.
        EXPECT_EQ(currency->PreviousValue().Coins, c.afterRestart);
    }
}

// 25 from the file plus 40 is stored as a plain 65 under the currency's own key.
TEST_F(CurrencyStorageTest, AStoredCountIsTheStoredIntegerAndANegativeOneReadsAsZero) {
    Saved()->AddToValue(40, std::nullopt);
    EXPECT_EQ(engine::StoredSettings::GetInt("saved_coins", -1), 65);

    // Written past the currency, which would never store a negative count itself. The next load
    // turns -30 into 0.
    engine::StoredSettings::SetInt("saved_coins", -30);
    Restart();
    EXPECT_EQ(Saved()->Value().Coins, 0);
    // Must follow the load above, since it is the loading that replaces the stored -30 with 0.
    EXPECT_EQ(engine::StoredSettings::GetInt("saved_coins", -1), 0);
}

} // namespace
