/*
 * Checks the partner's remote configuration, which announces updates while its getters just hand
 * back the caller's default. The fixture's subscriber writes each raised event into toolkitLines,
 * the same list that receives the configuration's own messages. One comparison therefore shows
 * that the event was raised and that the message came before it.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinConfigHelper.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinRemoteConfig.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinValues.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

class ZelkinRemoteConfigTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        _updates = EventsObserver::Instance().SubscribeToEvent("RemoteConfigUpdated", [this](EventPayload* payload) {
            // The guard keeps a null payload from being dereferenced; null and empty are both
            // written as 0.
            toolkitLines.push_back("event, payload " + std::to_string(payload ? payload->size() : 0));
        });
    }
    void TearDown() override {
        // The handler captures this fixture while the observer is shared, so it has to be removed
        // before the fixture is destroyed, or a later event would call into a dead object.
        EventsObserver::Instance().UnsubscribeFromEvent("RemoteConfigUpdated", _updates);
        ToolkitTest::TearDown();
    }

private:
    EventsObserver::Subscription _updates = 0;
};

TEST_F(ZelkinRemoteConfigTest, AnUpdateIsNotedThenRaisedWithAnEmptyPayloadBeforeOrAfterTheStart) {
    ZelkinRemoteConfig config;
    config.RaiseEventConfigUpdated();
    EXPECT_TRUE(config.InitAsync().IsCompleted());
    config.RaiseEventConfigUpdated();

    // Two equal pairs: the InitAsync between them adds no line and does not make the second update
    // raise twice.
    EXPECT_EQ(toolkitLines, (std::vector<std::string>{"[ZelkinRemoteConfig] RaiseEventConfigUpdated", "event, payload 0",
                                                       "[ZelkinRemoteConfig] RaiseEventConfigUpdated", "event, payload 0"}));
}

TEST_F(ZelkinRemoteConfigTest, TheStartInitialisesItForGood) {
    ZelkinRemoteConfig config;
    EXPECT_FALSE(config.IsInitialized());

    config.InitAsync();
    config.InitAsync();

    EXPECT_TRUE(config.IsInitialized());
    EXPECT_EQ(config.GetConfigVersion(), "");
    // InitAsync is silent even when called twice, unlike AwaitableInitAsync, which writes lines
    // and raises the update.
    EXPECT_TRUE(toolkitLines.empty());
}

TEST_F(ZelkinRemoteConfigTest, TheAwaitableStartNotesTheWaitThenReportsTheUpdate) {
    ZelkinRemoteConfig config;

    // No frame is stepped, so the wait line, the update line and the event all come from within
    // this call.
    EXPECT_TRUE(config.AwaitableInitAsync().IsCompleted());

    EXPECT_EQ(toolkitLines, (std::vector<std::string>{"[ZelkinRemoteConfig] WaitForRemoteConfigUpdate",
                                                       "[ZelkinRemoteConfig] RaiseEventConfigUpdated", "event, payload 0"}));
    // The awaitable start reports an update but leaves the flag alone; a caller that tests
    // IsInitialized needs InitAsync.
    EXPECT_FALSE(config.IsInitialized());
}

TEST_F(ZelkinRemoteConfigTest, ThePartnerGettersAnswerTheDefaultAndTheHelperHoldsNothing) {
    std::vector<std::unique_ptr<IRemoteConfigValueGetter>> getters;
    getters.push_back(std::make_unique<ZelkinBoolValue>());
    getters.push_back(std::make_unique<ZelkinFloatValue>());
    getters.push_back(std::make_unique<ZelkinIntValue>());
    getters.push_back(std::make_unique<ZelkinStringValue>());
    for (const auto& getter : getters) {
        // Each getter is asked for all four types, not just the one in its name. The defaults 7,
        // 0.5 and "text" differ from a blank value, so a getter that returned zero or an empty
        // string would be caught.
        EXPECT_EQ(getter->TryGetValue("k", 7), 7);
        EXPECT_FLOAT_EQ(getter->TryGetValue("k", 0.5f), 0.5f);
        EXPECT_EQ(getter->TryGetValue("k", std::string("text")), "text");
        EXPECT_FALSE(getter->TryGetValue("k", false));
    }

    ZelkinConfigHelper::UpdateConfig();
    // Updating does not fill the helper: the optional stays empty, so callers have to test it
    // before use.
    EXPECT_FALSE(ZelkinConfigHelper::GetJsonObject().has_value());
}

} // namespace
} // namespace game::testing
