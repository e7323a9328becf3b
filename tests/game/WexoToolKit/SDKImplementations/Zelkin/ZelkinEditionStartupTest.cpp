/*
 * Starts the whole toolkit with the Zelkin edition chosen, then checks that the start finished and
 * how rewarded ads answer. SetUp performs the full start for every case, so the bodies just read
 * the recorded lines and ask the ad manager.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimSubscription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game::testing {
namespace {

// The toolkit started as the partner edition: the chain completes on the wrapper's stand-ins.
class ZelkinEditionStartupTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The choice has to come before Initilize, whose chain picks up the edition's classes.
        ImplementationsFactory::SelectEdition(ToolkitEdition::Zelkin);
        Toolkit().Initilize(nullptr).Forget();
        // A fatal failure in SetUp makes the test framework skip the body, so no case runs on a
        // toolkit that did not start.
        ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 120));
    }
    void TearDown() override {
        ImplementationsFactory::SelectEdition(ToolkitEdition::Standard);
        ToolkitTest::TearDown();
    }
    bool Noted(const std::string& line) const { return std::find(toolkitLines.begin(), toolkitLines.end(), line) != toolkitLines.end(); }
};

TEST_F(ZelkinEditionStartupTest, TheToolkitStartsOnTheWrapperWithoutErrors) {
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errorLines.empty()) << errorLines.front();
    EXPECT_TRUE(Noted("[OmniShim] OmniShimRateUs created"));
    EXPECT_TRUE(std::find(engineLines.begin(), engineLines.end(), "[SDKes] OmniShim Initilize") != engineLines.end());
}

TEST_F(ZelkinEditionStartupTest, RewardedAdsAreNeverAvailableAndARequestCallsNothingBack) {
    EXPECT_FALSE(Toolkit().adManager()->IsAdAvailable(AdTypes::Rewarded, "revive"));
    EXPECT_TRUE(Noted("[OmniShim] Ad is not available! Type: Rewarded Result: False"));
    int callbacks = 0;
    Toolkit().adManager()->ShowRewardedAd("revive", [&] { ++callbacks; }, [&] { ++callbacks; });
    // Thirty frames leave room for a late callback of either kind.
    Step(30);
    EXPECT_EQ(callbacks, 0);
}

} // namespace
} // namespace game::testing
