/*
 * Checks events that are loaded as JSON assets and then raised to their subscribers. The fixture
 * registers the asset types and points the registry at a temporary folder before a test loads
 * anything, and clears the registry afterwards. Each test records handler calls in a journal,
 * whose order shows who ran and when.
 */
#include "engine/assets/AssetRegistry.h"
#include "engine/signals/GameEvent.h"
#include "engine/signals/SignalAssetTypes.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/TestFolders.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;
using testsupport::TempFolder;

namespace {

class GameEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSignalAssetTypes();
        AssetRegistry::SetRoot(root.path());
        root.Write("Events/Died.json", R"({"$type": "GameEvent"})");
        root.Write("Events/Scored.json", R"({"$type": "IntEvent"})");
    }
    void TearDown() override { AssetRegistryTestAccess::Clear(); }
    TempFolder root;
};

} // namespace

TEST_F(GameEventTest, SubscribersRunInSubscriptionOrderWithThePayload) {
    IntEvent* scored = AssetRegistry::Load<IntEvent>("Events/Scored");
    ASSERT_NE(scored, nullptr);
    std::vector<std::string> journal;
    scored->Subscribe([&](int points) { journal.push_back(fmt::format("a{}", points)); });
    const SubscriptionToken b = scored->Subscribe([&](int points) { journal.push_back(fmt::format("b{}", points)); });
    scored->Subscribe([&](int points) { journal.push_back(fmt::format("c{}", points)); });
    scored->Raise(5);
    EXPECT_TRUE(scored->Unsubscribe(b));
    // A token works once: the second removal finds nothing and answers false.
    EXPECT_FALSE(scored->Unsubscribe(b));
    scored->Raise(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"a5", "b5", "c5", "a6", "c6"}));
}

TEST_F(GameEventTest, SubscribingAndUnsubscribingInsideARaiseTakesEffectFromTheNextRaise) {
    VoidEvent* died = AssetRegistry::Load<VoidEvent>("Events/Died");
    ASSERT_NE(died, nullptr);
    std::vector<std::string> journal;
    // Both tokens are declared first because the handler captures them by reference and reads them
    // when it runs, after they have been assigned.
    SubscriptionToken later = 0;
    SubscriptionToken self = 0;
    self = died->Subscribe([&] {
        journal.push_back("once");
        // The handler goes on using its captures after removing itself, so the event must keep the
        // callable alive until it returns.
        died->Unsubscribe(self);
        died->Unsubscribe(later);
        died->Subscribe([&] { journal.push_back("added"); });
    });
    later = died->Subscribe([&] { journal.push_back("later"); });
    died->Raise();
    died->Raise();
    // In the first raise "later" is removed before its turn and the new handler is held back,
    // leaving "once"; the second raise runs just the new handler.
    EXPECT_EQ(journal, (std::vector<std::string>{"once", "added"}));
}
