/*
 * Drives the sandbox store through start, purchase, restore and reset, and checks what reaches the
 * listener. Each test may set the sandbox options first, then calls StartStore and steps frames,
 * because answers arrive during a step and not inside the call that asked for them. The listener
 * turns callbacks into short text lines, so one comparison of the list checks kind, order and
 * number together. It also keeps the controller and extensions handed over at start, through which
 * the tests buy and restore.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "sdk/StoreSandbox.h"

#include "engine/storage/DataFolder.h"

#include <filesystem>
#include <fstream>

namespace game::testing {
namespace {

// Writes down every callback with the time it arrived at.
class RecordingListener : public sdk::IStoreListener {
public:
    void OnInitialized(std::shared_ptr<sdk::StoreController> started, std::shared_ptr<sdk::ExtensionProvider> extensionProvider) override {
        calls.push_back("initialized");
        controller = std::move(started);
        extensions = std::move(extensionProvider);
    }
    void OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) override {
        // The message comes last because it may hold spaces, as in "failed AppNotKnown the sandbox
        // store was told to fail".
        calls.push_back("failed " + EnumName(reason) + " " + message);
    }
    sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEvent& purchaseEvent) override {
        const sdk::StoreProduct& product = purchaseEvent.purchasedProduct;
        // The suffix shows whether the product already carried its receipt when the callback ran:
        // "purchase gems receipt" with one, "purchase gems" without.
        calls.push_back("purchase " + product.definition.id + (product.hasReceipt ? " receipt" : ""));
        return sdk::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const sdk::StoreProduct& product, const sdk::PurchaseFailureDescription& description) override {
        calls.push_back("purchase failed " + product.definition.id + " " + EnumName(description.reason));
    }

    std::vector<std::string> calls;
    // Null until OnInitialized runs, so after a failed start it must not be dereferenced.
    std::shared_ptr<sdk::StoreController> controller;
    std::shared_ptr<sdk::ExtensionProvider> extensions;
};

class StoreSandboxTest : public ToolkitTest {
protected:
    void StartStore() {
        sdk::ConfigurationBuilder builder("GooglePlay");
        // Only "skin" has a store id that differs from its own id, which lets a test tell the two
        // lookups apart.
        builder.AddProduct("gems", sdk::StoreProductType::Consumable)
            .AddProduct("skin", sdk::StoreProductType::NonConsumable, {"store.skin"})
            .AddProduct("vip", sdk::StoreProductType::Subscription);
        sdk::StoreSandbox::Initialize(listener, builder);
    }

    // Not const, since a test that restarts the store puts a new listener here before calling
    // StartStore again.
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(StoreSandboxTest, StartsOnALaterFrameWithEveryConfiguredProductForSale) {
    StartStore();
    EXPECT_TRUE(listener->calls.empty()) << "never inside the call";
    Step();
    // This check is fatal because the lines below dereference the controller, which stays null
    // without the initialized callback.
    ASSERT_EQ(listener->calls, std::vector<std::string>{"initialized"});
    ASSERT_EQ(listener->controller->all().size(), 3u);
    const sdk::StoreProduct* skin = listener->controller->WithStoreSpecificID("store.skin");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->definition.id, "skin");
    EXPECT_TRUE(skin->availableToPurchase);
    EXPECT_FALSE(skin->hasReceipt);
    EXPECT_EQ(skin->metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(listener->controller->WithID("coins"), nullptr);
    EXPECT_TRUE(Contains(engineLines, "[StoreSandbox] Starting the sandbox store (GooglePlay) with 3 products"));
}

TEST_F(StoreSandboxTest, ToldToFailItReportsTheReasonAndMessage) {
    // The outcome has to be chosen before StartStore, as the start is answered on the next step.
    sdk::StoreSandbox::Options().start = sdk::SandboxStartOutcome::Failed;
    sdk::StoreSandbox::Options().startFailureReason = sdk::InitializationFailureReason::AppNotKnown;
    StartStore();
    Step();
    EXPECT_EQ(listener->calls, std::vector<std::string>{"failed AppNotKnown the sandbox store was told to fail"});
    EXPECT_EQ(sdk::StoreSandbox::Controller(), nullptr);
}

// One purchase case: `after` is the complete list of callbacks expected, so an empty one means
// that no answer may come.
struct Outcome {
    const char* name;
    sdk::SandboxPurchaseOutcome outcome;
    const char* product;
    std::vector<std::string> after;
};

class SandboxPurchaseTest : public StoreSandboxTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(SandboxPurchaseTest, AnswersAfterThePlayersDelayOnTheMainThread) {
    sdk::StoreSandbox::Options().purchase = GetParam().outcome;
    sdk::StoreSandbox::Options().purchaseDelayMs = 400;
    // "vip" is configured but unavailable, while "coins" is not configured at all; both must end
    // in ProductUnavailable.
    sdk::StoreSandbox::Options().unavailableProducts = {"vip"};
    StartStore();
    Step();
    // Drops the "initialized" entry so that the list holds nothing but answers to the purchase.
    listener->calls.clear();
    listener->controller->InitiatePurchase(GetParam().product);
    EXPECT_TRUE(listener->calls.empty());
    // Wrapped in std::string to compare the text, not the pointers. Refused products skip the
    // check of the delay, since their answer may come on the first step.
    const bool refusedAtOnce = std::string(GetParam().product) != "gems";
    if (!refusedAtOnce) {
        // Three steps of 0.1 s make 0.3 s, still short of the 400 ms delay; the 30 steps below add
        // 3 s and go well past it.
        Step(3, 0.1f);
        EXPECT_TRUE(listener->calls.empty()) << "not before the delay";
    }
    Step(30, 0.1f);
    EXPECT_EQ(listener->calls, GetParam().after);
}

// The last argument names each case after its `name` field, so names must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Outcomes, SandboxPurchaseTest,
                         ::testing::Values(Outcome{"Success", sdk::SandboxPurchaseOutcome::Success, "gems", {"purchase gems receipt"}},
                                           Outcome{"Failure", sdk::SandboxPurchaseOutcome::Failure, "gems", {"purchase failed gems PaymentDeclined"}},
                                           Outcome{"Cancel", sdk::SandboxPurchaseOutcome::Cancel, "gems", {"purchase failed gems UserCancelled"}},
                                           Outcome{"Silent", sdk::SandboxPurchaseOutcome::Silent, "gems", {}},
                                           Outcome{"Unavailable", sdk::SandboxPurchaseOutcome::Success, "vip", {"purchase failed vip ProductUnavailable"}},
                                           Outcome{"Unknown", sdk::SandboxPurchaseOutcome::Success, "coins", {"purchase failed coins ProductUnavailable"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreSandboxTest, OwnedProductsOutliveTheRunAndComeBackOnRestore) {
    StartStore();
    Step();
    for (const char* id : {"gems", "skin", "vip"}) listener->controller->InitiatePurchase(id);
    Step(20, 0.1f);
    EXPECT_FALSE(listener->controller->WithID("gems")->hasReceipt) << "a consumable is used up";
    EXPECT_TRUE(listener->controller->WithID("skin")->hasReceipt);

    // Stands in for a restart within one test: the data folder stays, so receipts can be found
    // again by the next start.
    sdk::StoreSandbox::Reset();
    // A new listener makes sure that the checks below read the second run's controller and not the
    // one kept from the first.
    listener = std::make_shared<RecordingListener>();
    StartStore();
    Step();
    EXPECT_FALSE(listener->controller->WithID("gems")->hasReceipt);
    EXPECT_TRUE(listener->controller->WithID("skin")->hasReceipt);
    EXPECT_TRUE(listener->controller->WithID("vip")->hasReceipt);
    EXPECT_TRUE(sdk::SubscriptionManager(*listener->controller->WithID("vip")).getSubscriptionInfo().has_value());

    std::vector<std::string> answers;
    listener->calls.clear();
    // The callback writes to a local by reference, so it has to run before the test ends; the Step
    // below sees to that. An answer of exactly "ok" also proves that the error text was empty.
    listener->extensions->GetGooglePlayStoreExtensions().RestoreTransactions(
        [&](bool ok, const std::string& error) { answers.push_back(std::string(ok ? "ok" : "failed") + error); });
    EXPECT_TRUE(listener->calls.empty());
    Step();
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"purchase skin receipt", "purchase vip receipt"}));
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
}

TEST_F(StoreSandboxTest, ResetDropsAnswersStillOnTheirWay) {
    StartStore();
    Step();
    listener->controller->InitiatePurchase("gems");
    // Called before any step, while the purchase is still unanswered; the 3 s that follow would be
    // enough for a late answer to show.
    sdk::StoreSandbox::Reset();
    Step(30, 0.1f);
    EXPECT_EQ(listener->calls, std::vector<std::string>{"initialized"});
}

TEST_F(StoreSandboxTest, AnUnreadableReceiptFileIsMovedAsideAndTheStoreStartsWithout) {
    {
        // The temporary stream closes at the end of this statement, so the broken text is on disk
        // before the store starts.
        std::ofstream(engine::DataFolder::File(sdk::StoreSandbox::RECEIPTS_FILE)) << "{ not json";
    }
    StartStore();
    Step();
    ASSERT_EQ(listener->calls, std::vector<std::string>{"initialized"});
    EXPECT_FALSE(listener->controller->WithID("skin")->hasReceipt);
    EXPECT_TRUE(Contains(errorLines, "[StoreSandbox] StoreSandbox.json could not be read"));
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolder::Path())) {
        // rfind with position 0 matches only at the start of the name, so whatever follows the
        // prefix is accepted.
        movedAside = movedAside || entry.path().filename().string().rfind("StoreSandbox.json.corrupt", 0) == 0;
    }
    EXPECT_TRUE(movedAside);
}

} // namespace
} // namespace game::testing
