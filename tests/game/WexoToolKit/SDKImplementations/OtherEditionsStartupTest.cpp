/*
 * Runs the SDK starts of several editions through the real start-up step and checks that each
 * finishes at once and logs its line. The starts are added to a context of the test's own through
 * a test access class, and the step works on that context. Each start writes to the engine log,
 * the step reports to the toolkit log, and both are compared with one table.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Initialization/SDKInitializationStep.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIAPInit.h"
#include "game/WexoToolKit/SDKImplementations/Amazon/AmazonIapListener.h"
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevInit.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseCrashlytics.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseImpressionHandler.h"
#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseInit.h"
#include "game/WexoToolKit/SDKImplementations/GameAnalytics/GameAnalyticsInit.h"
#include "game/support/WexoToolKitContextTestAccess.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

class OtherEditionsStartupTest : public ToolkitTest {
protected:
    void TearDown() override {
        // Both members are static and outlive the test, so handlers and the started flag are
        // cleared for the tests that follow.
        FirebaseInit::OnInitComplete.Clear();
        FirebaseInit::IsInited = false;
        ToolkitTest::TearDown();
    }
};

// An edition lists its starts in the toolkit's SDK list; the start-up step runs them unchanged.
TEST_F(OtherEditionsStartupTest, EachStartCompletesAtOnceAndWritesItsLineInTheStartupStep) {
    struct Case {
        std::shared_ptr<ISDKInit> sdk;
        std::string typeName;
        std::string line;
    };
    // The order matters: the starts are added in this order, and the log lines must come out in
    // the same order.
    const std::vector<Case> cases = {
        {std::make_shared<DevToDevInit>(), "DevToDevInit", "[SDKes] DevToDevInit Initilize"},
        {std::make_shared<FirebaseInit>(), "FirebaseInit", "[SDKes] FirebaseApp Initilize"},
        {std::make_shared<FirebaseCrashlytics>(), "FirebaseCrashlytics", "[SDKes] FirebaseCrashlytics Initilize"},
        {std::make_shared<FirebaseImpressionHandler>(), "FirebaseImpressionHandler", "[SDKes] Firebase Analytics Initilize"},
        {std::make_shared<GameAnalyticsInit>(), "GameAnalyticsInit", "[SDKes] GameAnalytics Initilize"},
        {std::make_shared<AmazonIAPInit>(std::make_shared<AmazonIapListener>()), "AmazonIAPInit", "[SDKes] Amazon IAP Initilize"},
    };
    WexoToolKitContext context;
    for (const Case& c : cases) WexoToolKitContextTestAccess::AddSdkToInit(context, c.sdk);
    SDKInitializationStep step;
    step.SetContext(&context);

    engine::Task<bool> executed = step.Execute();

    // Must hold before the result is read on the next line. No frame is stepped, so a start that
    // waited for anything would stop the test here.
    ASSERT_TRUE(executed.IsCompleted());
    EXPECT_TRUE(executed.Result());
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(c.sdk->TypeName(), c.typeName);
        // Exactly one line is required, so a start that runs twice fails as well as one that does
        // not run.
        EXPECT_EQ(Count(engineLines, c.line), 1) << c.line;
        EXPECT_TRUE(Contains(toolkitLines, "[WexoToolKit init] " + c.typeName + " initialization finished")) << c.typeName;
        expected.push_back(c.line);
    }
    // The loop above checks each line by itself; this list checks their order and that no further
    // start wrote one. Other engine lines are filtered out first.
    std::vector<std::string> startLines;
    for (const std::string& line : engineLines) {
        // Searching backwards from position 0 can only match at the very beginning, so this is a
        // "starts with" test.
        if (line.rfind("[SDKes] ", 0) == 0) startLines.push_back(line);
    }
    EXPECT_EQ(startLines, expected);
    EXPECT_TRUE(errorLines.empty());
    // Starting the platform is not connected, so it never reports itself started.
    EXPECT_FALSE(FirebaseInit::IsInited);
}

} // namespace
} // namespace game::testing
