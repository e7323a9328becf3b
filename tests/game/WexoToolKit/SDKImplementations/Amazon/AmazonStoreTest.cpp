/*
 * Fixes the behaviour of the Amazon store classes, which complete their start and report outcomes
 * but sell nothing. The purchase object answers every query here with a fixed result, the handler
 * turns each outcome call into flags, a log line and an event, and the start finishes without
 * initialising purchases. Frames are stepped where a late callback could otherwise go unnoticed.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIAPInit.h"
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIapListener.h"
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonPurchase.h"
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonStoreHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using AmazonStoreTest = ToolkitTest;

TEST_F(AmazonStoreTest, OnlyTheExactTestIdIsUnavailable) {
    AmazonPurchase purchase(std::make_shared<AmazonIapListener>());
    // The id is compared whole: a different case, a trailing space or an empty id all count as
    // available.
    const std::vector<std::pair<std::string, bool>> cases = {{"test", false}, {"Test", true}, {"test ", true}, {"", true}, {"coins_pack", true}};
    for (const auto& [id, available] : cases) EXPECT_EQ(purchase.IsProductAvailable(id), available) << "'" << id << "'";
}

TEST_F(AmazonStoreTest, NothingIsBoughtOwnedOrFoundAndRestoringIsNotSupported) {
    AmazonPurchase purchase(std::make_shared<AmazonIapListener>());
    // Both purchase callbacks raise the same counter, so zero after the frames shows that neither
    // ran.
    int callbacks = 0;
    purchase.BuyProduct("coins_pack", [&](const auto&) { ++callbacks; }, [&](const auto&) { ++callbacks; });
    Step(3);

    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(purchase.PurchaseProcessStarted());
    EXPECT_FALSE(purchase.IsPurchased("coins_pack"));
    EXPECT_FALSE(purchase.IsSubscriptionActive("coins_pack"));
    EXPECT_FALSE(purchase.IsProductExists("coins_pack"));
    EXPECT_FALSE(purchase.GetProductData("coins_pack").has_value());

    std::vector<std::pair<bool, std::string>> restores;
    purchase.RestorePurchases([&](bool success, const std::string& message) { restores.emplace_back(success, message); });
    // A null callback must be accepted, and it adds no entry to the list compared below.
    purchase.RestorePurchases(nullptr);
    EXPECT_EQ(restores, (std::vector<std::pair<bool, std::string>>{{false, "RestorePurchases not supported"}}));
}

TEST_F(AmazonStoreTest, TheHandlerReportsEachOutcomeWithItsFlagsLineAndEvent) {
    AmazonStoreHandler handler(std::make_shared<AmazonIapListener>());
    std::vector<std::string> events;
    handler.OnInitializeCompleted.Subscribe([&] {
        // The flags are read inside the callback, so they must be set before the event is raised.
        // "completed 10" means initialised is true and failed is false.
        events.push_back("completed " + std::to_string(handler.IsInitialized()) + std::to_string(handler.IsFailed()));
    });
    handler.OnInitializeFailed.Subscribe([&] {
        events.push_back("failed " + std::to_string(handler.IsInitialized()) + std::to_string(handler.IsFailed()));
    });
    // Creating the handler and letting frames pass must not produce an outcome; only the calls
    // below do.
    Step(3);
    EXPECT_FALSE(handler.IsInitialized());
    EXPECT_FALSE(handler.IsFailed());
    EXPECT_TRUE(events.empty());

    // A success after a failure has to clear the failed flag again, and a repeated outcome is
    // reported again.
    handler.OnInitialized();
    handler.OnInitializedFailed();
    handler.OnInitialized();

    EXPECT_EQ(events, (std::vector<std::string>{"completed 10", "failed 01", "completed 10"}));
    EXPECT_EQ(toolkitLines, (std::vector<std::string>{"[AmazonStoreHandler] Initialized", "[AmazonStoreHandler] Initialized failed",
                                                       "[AmazonStoreHandler] Initialized"}));
    EXPECT_EQ(handler.GetPurchaseProvider(), nullptr);
}

TEST_F(AmazonStoreTest, TheStartCompletesAtOnceAndHandsNoListenerOn) {
    auto listener = std::make_shared<AmazonIapListener>();
    AmazonIAPInit init(listener);

    // No frame is stepped before the task is checked, so the start has to complete within this
    // call.
    engine::Task<void> start = init.InitializeAsync();
    init.DebugInitilize();

    EXPECT_TRUE(start.IsCompleted());
    EXPECT_FALSE(start.IsFaulted());
    // GetStoreListener stays null although the same object still returns the listener it was built
    // with through amazonIapListener.
    EXPECT_EQ(init.GetStoreListener(), nullptr);
    EXPECT_EQ(init.amazonIapListener(), listener);
    // A completed start task does not mean that purchasing is initialised.
    EXPECT_FALSE(init.IsPurchaseInitialized());
    EXPECT_FALSE(listener->IsInitialized());
    EXPECT_TRUE(Contains(engineLines, "[SDKes] Amazon IAP Initilize"));
}

} // namespace
} // namespace game::testing
