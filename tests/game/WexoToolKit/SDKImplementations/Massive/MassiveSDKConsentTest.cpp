/*
 * Tests the Massive consent object, its SDK start and its result callback on a platform where the
 * SDK is not available. Dialog calls remember their placement and then throw NotImplementedError,
 * while consent updates still work: they store the answer and report it with the remembered
 * placement. The other cases check that an unsuitable start object, an absent popup template or an
 * absent SDK is logged. Only the SDK start turns this into a faulted task.
 */
#include "../../ToolkitTestFixture.h"

#include "game/WexoToolKit/SDKImplementations/Bright/BrightSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/ConsentCommon/NotImplementedError.h"
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKConsent.h"
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/Massive/ResultCallback.h"

#include "engine/storage/StoredSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

class MassiveSDKConsentTest : public ToolkitTest {
protected:
    // Consents receive the address of this object. As a fixture member it outlives the local
    // consents in the tests.
    MassiveSDKInit init;
};

TEST_F(MassiveSDKConsentTest, EveryDialogOperationKeepsThePlacementThenThrows) {
    struct Case {
        const char* name;
        std::function<void(MassiveSDKConsent&, const std::string&)> call;
        const char* message;
    };
    const Case cases[] = {
        {"ShowCustomView", [](MassiveSDKConsent& c, const std::string& p) { c.ShowCustomView(p); }, "MassiveConsent not implemented in this platform"},
        {"ShowDefaultView", [](MassiveSDKConsent& c, const std::string& p) { c.ShowDefaultView(p); }, "MassiveConsent not implemented in this platform"},
        {"ApplyConsent", [](MassiveSDKConsent& c, const std::string& p) { c.ApplyConsent(p); }, "MassiveSDK not implemented in this platform"},
        {"DeclineConsent", [](MassiveSDKConsent& c, const std::string& p) { c.DeclineConsent(p); }, "MassiveSDK not implemented in this platform"},
    };
    for (const Case& c : cases) {
        // A new consent for each case, so the placement checked at the end can only come from the
        // call under test.
        MassiveSDKConsent consent(&init);
        try {
            c.call(consent, "settings");
            // Reached only when the call returns normally. The try block is used in place of
            // EXPECT_THROW so that the message can be compared too.
            ADD_FAILURE() << c.name << " did not throw";
        } catch (const NotImplementedError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
        // The placement has to be stored before the exception leaves the call, since later consent
        // updates report it.
        EXPECT_EQ(consent.CurrentPlacementId(), "settings") << c.name;
    }
    // Checked apart from the table because this operation takes no placement.
    MassiveSDKConsent consent(&init);
    EXPECT_THROW(consent.CloseWithoutConsent(), NotImplementedError);
}

TEST_F(MassiveSDKConsentTest, AnUpdateReportsTheLastStoredPlacementAndStoresTheAnswer) {
    MassiveSDKConsent consent(&init);
    std::vector<std::string> outcomes;
    consent.OnAgree.Subscribe([&](const std::string& p) { outcomes.push_back("agree " + p); });
    consent.OnDisagree.Subscribe([&](const std::string& p) { outcomes.push_back("disagree " + p); });
    // The exception is expected; the call is made for its side effect of leaving "lobby" as the
    // current placement, which both outcomes below carry.
    EXPECT_THROW(consent.ShowDefaultView("lobby"), NotImplementedError);
    consent.OnConsentUpdated(true);
    EXPECT_TRUE(consent.IsConsentApplyed());
    // The fallback of -1 differs from both stored answers, 1 for agreed and 0 for declined, so a
    // missing entry cannot pass for either.
    EXPECT_EQ(engine::StoredSettings::GetInt(MassiveSDKConsent::Key, -1), 1);
    consent.OnConsentUpdated(false);
    EXPECT_FALSE(consent.IsConsentApplyed());
    EXPECT_EQ(engine::StoredSettings::GetInt(MassiveSDKConsent::Key, -1), 0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"agree lobby", "disagree lobby"}));
    EXPECT_TRUE(Contains(toolkitLines, "MassiveSDK: True"));

    MassiveSDKConsent fresh(&init);
    EXPECT_FALSE(fresh.IsConsentApplyed()) << "the stored answer is never read back";
}

TEST_F(MassiveSDKConsentTest, AnotherKindOfStartIsReportedAndTheConsentStillWorks) {
    BrightSDKInit other;
    MassiveSDKConsent consent(&other);
    MassiveSDKConsent none(nullptr);
    // One line comes from the start of another type and one from the null pointer. Both are
    // reported during construction, without an exception.
    EXPECT_EQ(Count(toolkitLines, "MassiveConsent: consentInit is null or not MassiveSDKInit"), 2);
    EXPECT_FALSE(consent.IsConsentApplyed());
}

TEST_F(MassiveSDKConsentTest, WithoutAWarningTemplateThePopupLogsAndShowsNothing) {
    MassiveSDKConsent consent(&init);
    // Unlike the dialog operations, a popup without its template only logs and returns.
    EXPECT_NO_THROW(consent.ShowWarningPopUp());
    EXPECT_TRUE(Contains(toolkitLines, "MassiveConsent: warningViewTemplate is missing"));
}

TEST_F(MassiveSDKConsentTest, WithoutTheSdkTheStartLogsAndFaults) {
    engine::Task<void> start = init.InitializeAsync();
    // The task is already faulted when the call returns, without a single frame being run.
    ASSERT_TRUE(start.IsFaulted());
    EXPECT_TRUE(Contains(errorLines, " [Massive] MassiveClient failed to start: java.lang.ClassNotFoundException"));
    EXPECT_FALSE(Contains(engineLines, "MassiveClient started successfully"));
    // The debug line does not depend on a successful start: it is written even after the fault.
    init.DebugInitilize();
    EXPECT_TRUE(Contains(engineLines, "[SDKes] MassiveSDKInit"));
}

TEST_F(MassiveSDKConsentTest, TheResultCallbackLogsEachOutcome) {
    struct Case {
        MassiveResult result;
        const char* line;
        bool error;
    };
    // The operation name and the error text are joined without a separator, so "init" and
    // "timeout" give "inittimeout". Without an error text "Unknown error" takes its place, and a
    // result with neither flag set is logged as a failure as well.
    const Case cases[] = {
        {{true, false, std::nullopt}, "[Massive] In proxy init successfully.", false},
        {{false, true, std::string("timeout")}, "[Massive] Failed to : inittimeout", true},
        {{false, true, std::nullopt}, "[Massive] Failed to : initUnknown error", true},
        {{false, false, std::nullopt}, "[Massive] Failed to : initUnknown error", true},
    };
    for (const Case& c : cases) {
        // Both lists are emptied for each case because an error is captured in both of them, while
        // a success reaches only engineLines.
        engineLines.clear();
        errorLines.clear();
        ResultCallback("init").invoke(c.result);
        EXPECT_EQ(engineLines, std::vector<std::string>{c.line});
        EXPECT_EQ(errorLines.size(), c.error ? 1u : 0u) << c.line;
    }
}

} // namespace
} // namespace game::testing
