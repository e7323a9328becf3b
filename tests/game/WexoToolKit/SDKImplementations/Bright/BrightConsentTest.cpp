/*
 * Follows a consent choice from the Bright SDK's listener, possibly on another thread, to the
 * BrightConsent object and its agree and disagree events. The choice is queued and delivered when
 * frames are stepped, so tests step before they read the outcomes. The dialog operations all
 * throw, yet those given a placement store it first, and a later choice reports it.
 */
#include "../../ToolkitTestFixture.h"

#include "game/WexoToolKit/SDKImplementations/Bright/BrightConsent.h"
#include "game/WexoToolKit/SDKImplementations/Bright/BrightSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/NotImplementedError.h"
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKInit.h"

#include <string>
#include <thread>
#include <vector>

namespace game::testing {
namespace {

class BrightConsentTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Must run on the test's own thread, which the dispatcher then treats as the main one.
        MainThreadDispatcher::CaptureMainThread();
        init.InitializeAsync().Forget();
    }

    // Each outcome is kept as its kind plus the placement. The consent holds a pointer to init,
    // which outlives it as a fixture member.
    std::unique_ptr<BrightConsent> MakeConsent() {
        auto consent = std::make_unique<BrightConsent>(&init);
        consent->OnAgree.Subscribe([this](const std::string& p) { outcomes.push_back("agree " + p); });
        consent->OnDisagree.Subscribe([this](const std::string& p) { outcomes.push_back("disagree " + p); });
        return consent;
    }

    BrightSDKInit init;
    std::vector<std::string> outcomes;
};

TEST_F(BrightConsentTest, TheSdksChoiceReachesTheConsentOnTheMainThread) {
    struct Case {
        int choice;
        bool consent;
        const char* outcome;
    };
    // Only 1 means agreement; 2 and 0 both count as refusal.
    const Case cases[] = {{1, true, "agree "}, {2, false, "disagree "}, {0, false, "disagree "}};
    for (const Case& c : cases) {
        // A new consent for each choice, so no state carries over and only one listener adds an
        // outcome.
        auto consent = MakeConsent();
        outcomes.clear();
        std::thread sdkThread([&] { init.choiceListener->onChange(c.choice); });
        // Joined before the check, so an empty list shows that the finished call was queued, not
        // that it is still running.
        sdkThread.join();
        EXPECT_TRUE(outcomes.empty()) << "nothing changes off the main thread";
        Step(2);
        EXPECT_EQ(consent->IsConsentApplyed(), c.consent) << c.choice;
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome}) << c.choice;
        EXPECT_TRUE(Contains(toolkitLines, "Bright default consent result code: " + std::to_string(c.choice)));
    }
}

TEST_F(BrightConsentTest, AChoiceReportsThePlacementLastStoredByADialog) {
    auto consent = MakeConsent();
    // The call throws, but only after it has stored "result" as the placement.
    EXPECT_THROW(consent->ShowCustomView("result"), NotImplementedError);
    init.choiceListener->onChange(1);
    Step(2);
    EXPECT_EQ(outcomes, std::vector<std::string>{"agree result"});
}

TEST_F(BrightConsentTest, EveryDialogOperationThrowsTheSameError) {
    auto consent = MakeConsent();
    for (int i = 0; i < 5; ++i) {
        try {
            if (i == 0) consent->ShowCustomView("a");
            if (i == 1) consent->ShowDefaultView("b");
            if (i == 2) consent->ApplyConsent("c");
            if (i == 3) consent->DeclineConsent("d");
            if (i == 4) consent->CloseWithoutConsent();
            // Reached only if the selected operation returned, since exactly one runs per pass.
            ADD_FAILURE() << "operation " << i << " did not throw";
        } catch (const NotImplementedError& error) {
            EXPECT_STREQ(error.what(), "BrightConsent not implemented in this platform");
        }
    }
    EXPECT_EQ(consent->CurrentPlacementId(), "d") << "closing keeps the last placement";
}

TEST_F(BrightConsentTest, AConsentGoneBeforeTheChoiceArrivesHearsNothing) {
    auto consent = MakeConsent();
    init.choiceListener->onChange(1);
    // The choice is already queued at this point, so its delivery must cope with a consent that
    // has gone.
    consent.reset();
    Step(2);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(BrightConsentTest, AnotherKindOfStartLeavesTheConsentWithoutAListener) {
    MassiveSDKInit other;
    // The consent takes its listener only from a BrightSDKInit, so another start leaves it without
    // one and logs that.
    BrightConsent consent(&other);
    EXPECT_FALSE(consent.HasListener());
    EXPECT_TRUE(Contains(toolkitLines, "BrightConsent: consentInit is null or not BrightSDKInit"));
    EXPECT_TRUE(MakeConsent()->HasListener());
    init.DebugInitilize();
    EXPECT_TRUE(Contains(engineLines, "[SDKes] BrightSDKInit"));
}

TEST_F(BrightConsentTest, AskingTheSdkForItsChoiceFailsWithoutItsAndroidObjects) {
    auto consent = MakeConsent();
    // The native query needs Android objects that do not exist here, and it reports this by
    // throwing.
    EXPECT_THROW(consent->SetConsentFromNativeAPI(), std::runtime_error);
}

} // namespace
} // namespace game::testing
