/*
 * Checks which values a RemoteConfigManager hands out as its provider goes from placeholder to
 * initialised to updated. The manager reads through the getters its factory makes once the
 * provider reports itself initialised, and gives the caller's default before that. The update
 * signal comes either from the "RemoteConfigUpdated" event or from a 30-second fallback, and the
 * tests step time by hand to decide which comes first. Captured log lines show how often the value
 * list was read and the update raised. The last test goes through the whole toolkit instead and
 * pins the local defaults.
 */
#include "ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DummyRemoteConfig.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DummyValue.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"

#include <memory>
#include <vector>

namespace game::testing {
namespace {

// A provider whose initialisation the test switches, with getters that answer "remote" values.
class SwitchedProvider : public IRemoteConfig {
public:
    // The test keeps ownership of the flag and flips it through this pointer while the manager
    // owns the provider, so the flag must outlive the manager.
    explicit SwitchedProvider(bool* initialized) : _initialized(initialized) {}
    std::string GetConfigVersion() const override { return "v7"; }
    void RaiseEventConfigUpdated() override {}
    engine::Task<void> InitAsync() override { return engine::CompletedTask(); }
    bool IsInitialized() const override { return *_initialized; }

private:
    bool* _initialized;
};

class RemoteGetter : public IRemoteConfigValueGetter {
public:
    // The getters ignore the default passed in. A result other than the default therefore proves
    // that the getter was asked: 99 comes back where the caller offered 30.
    int TryGetValue(const std::string&, int) override { return 99; }
    float TryGetValue(const std::string&, float) override { return 9.5f; }
    // The text is a JSON array so that a read of std::vector<int> can parse it.
    std::string TryGetValue(const std::string&, const std::string&) override { return "[1,2,3]"; }
    bool TryGetValue(const std::string&, bool) override { return true; }
};

class RemoteFactory : public IRemoteConfigFactory {
public:
    // One getter class serves every kind, because the type of the default argument picks the
    // overload.
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetIntValue() override { return std::make_unique<RemoteGetter>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetFloatValue() override { return std::make_unique<RemoteGetter>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetStringValue() override { return std::make_unique<RemoteGetter>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetBoolValue() override { return std::make_unique<RemoteGetter>(); }
    std::unique_ptr<IRemoteConfigValueGetter> CreateGetDummyValue() override { return std::make_unique<RemoteGetter>(); }
};

class RemoteConfigTest : public ToolkitTest {
protected:
    // Both provider slots hold a NoInternetRemoteConfig. A test then installs a provider, raises
    // the update event itself, or lets the fallback run out.
    std::unique_ptr<RemoteConfigManager> PlaceholderManager() {
        return std::make_unique<RemoteConfigManager>(std::make_unique<NoInternetRemoteConfig>(), std::make_unique<NoInternetRemoteConfig>(),
                                                     std::make_unique<RemoteConfigFactory>());
    }
    // Counts the passes over the value list by the line of a single value. The closing bracket
    // after inters_cd matters: without it inters_cd_rv and inters_cd_delta would be counted as
    // well.
    int ValueLogs() const {
        int count = 0;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test,
        // and its bool adds 0 or 1.
        for (const std::string& line : toolkitLines) count += line.rfind("[RemoteConfigValues] inited local value (inters_cd)", 0) == 0;
        return count;
    }
};

TEST_F(RemoteConfigTest, ValuesAreTheDefaultsUntilTheProviderIsInitialised) {
    // Declared before the manager, so it is destroyed after it.
    bool initialized = false;
    RemoteConfigManager manager(std::make_unique<SwitchedProvider>(&initialized), nullptr, std::make_unique<RemoteFactory>());
    EXPECT_EQ(manager.TryGetValue<int>("inters_cd", 30), 30);
    EXPECT_EQ(manager.TryGetValue<std::string>("bundleName", "b"), "b");
    // The same manager now gives remote values, so the provider is asked at each read and its
    // state is not fixed at construction.
    initialized = true;
    EXPECT_EQ(manager.TryGetValue<int>("inters_cd", 30), 99);
    EXPECT_FLOAT_EQ(manager.TryGetValue<float>("f", 1.0f), 9.5f);
    EXPECT_TRUE(manager.TryGetValue<bool>("IsDebug", false));
    EXPECT_EQ(manager.TryGetValue<std::vector<int>>("list", {}), (std::vector<int>{1, 2, 3})) << "other types travel as JSON text";
    EXPECT_EQ(manager.GetConfigVersion(), "v7");
}

TEST_F(RemoteConfigTest, DummyProviderAnswersDefaultsIncludingThroughJson) {
    auto manager = PlaceholderManager();
    // No time is stepped after this call, so the checks below rely on the dummy being initialised
    // by the time it returns.
    manager->SetImplementationAndInitAsync(std::make_unique<DummyRemoteConfig>()).Forget();
    EXPECT_TRUE(manager->IsRemoteInitialized());
    EXPECT_EQ(manager->TryGetValue<int>("inters_cd", 30), 30);
    // A vector has no getter of its own. The default {4, 5} has to survive being written as JSON
    // and parsed back.
    EXPECT_EQ(manager->TryGetValue<std::vector<int>>("list", {4, 5}), (std::vector<int>{4, 5}));
    EXPECT_TRUE(Contains(toolkitLines, "[DummyValue] TryGetValue: inters_cd"));
    EXPECT_EQ(manager->GetConfigVersion(), "");
}

TEST_F(RemoteConfigTest, DummyProviderReportsItsUpdateAfterOneHundredMilliseconds) {
    auto manager = PlaceholderManager();
    int inited = 0;
    EventsObserver::Instance().SubscribeToEvent("RemoteConfigInited", [&](EventPayload*) { ++inited; });
    manager->SetImplementationAndInitAsync(std::make_unique<DummyRemoteConfig>()).Forget();
    EXPECT_EQ(inited, 1);
    // The first pass over the values belongs to initialisation; the second, checked at the end,
    // comes with the update.
    EXPECT_EQ(ValueLogs(), 1);
    Step(5, 0.016f); // 80 ms
    EXPECT_FALSE(manager->IsConfigUpdated());
    // 7 steps of 16 ms make 112 ms, the first total here above 100 ms.
    Step(2, 0.016f);
    EXPECT_TRUE(manager->IsConfigUpdated());
    EXPECT_EQ(Count(engineLines, "[DummyRemoteConfig] RaiseEventConfigUpdated"), 1);
    EXPECT_EQ(Count(engineLines, "RaiseConfigUpdate"), 1);
    EXPECT_EQ(ValueLogs(), 2);
}

TEST_F(RemoteConfigTest, SecondUpdateChangesNothing) {
    auto manager = PlaceholderManager();
    int callbacks = 0;
    manager->AddOnConfigUpdated([&] { ++callbacks; });
    // With no provider installed, the event raised by hand plays the provider's report. The first
    // one marks the config updated and the second must find that mark.
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ValueLogs(), 1);
}

TEST_F(RemoteConfigTest, FallbackRaisesTheUpdateOnceAfterThirtySeconds) {
    auto manager = PlaceholderManager();
    int callbacks = 0;
    manager->AddOnConfigUpdated([&] { ++callbacks; });
    // Two listeners share the counter, so 2 means that both were called once.
    manager->AddOnConfigUpdated([&] { ++callbacks; });
    Step(29, 1.0f);
    EXPECT_EQ(callbacks, 0);
    // 29 s lies before the limit and 31 s after it; the exact moment at 30 s is not pinned.
    Step(2, 1.0f);
    EXPECT_TRUE(manager->IsConfigUpdated());
    EXPECT_EQ(callbacks, 2);

    // Neither a late provider report nor a late listener raises the update again.
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});
    int late = 0;
    manager->AddOnConfigUpdated([&] { ++late; });
    // Longer than a full fallback period, so a timer armed again by the late report or listener
    // would show in the counts.
    Step(40, 1.0f);
    EXPECT_EQ(late, 1) << "a late listener is told at once";
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(Count(engineLines, "RaiseConfigUpdate"), 1);
}

TEST_F(RemoteConfigTest, ProviderReportBeforeTheFallbackCancelsIt) {
    auto manager = PlaceholderManager();
    int callbacks = 0;
    // Adds 100 so that a listener still called after its removal would be visible: the total would
    // be 101, not 1.
    const std::uint64_t removed = manager->AddOnConfigUpdated([&] { callbacks += 100; });
    manager->AddOnConfigUpdated([&] { ++callbacks; });
    manager->RemoveOnConfigUpdated(removed);
    Step(10, 1.0f);
    EventsObserver::Instance().RaiseEvent("RemoteConfigUpdated", EventPayload{});
    // Brings the total to 50 s, well past the moment the fallback would have fired had the report
    // at 10 s not cancelled it.
    Step(40, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Count(engineLines, "RaiseConfigUpdate"), 1);
}

TEST_F(RemoteConfigTest, EveryValueIsItsLocalDefaultInThisEdition) {
    // Must come before Initilize, since afterwards the read would go through a manager.
    EXPECT_EQ(RemoteConfigValues::inters_cd(), 30) << "before start-up there is no manager: the default";
    Toolkit().Initilize(nullptr).Forget();
    ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 30));
    // Plain function pointers suffice because the accessors are static, which lets one loop read
    // them all.
    struct IntCase {
        int (*read)();
        int expected;
    };
    const IntCase ints[] = {{&RemoteConfigValues::inters_cd, 30},           {&RemoteConfigValues::inters_cd_rv, 30},
                            {&RemoteConfigValues::inters_level, 2},         {&RemoteConfigValues::inters_seconds, 150},
                            {&RemoteConfigValues::sub_show_level_n, 3},     {&RemoteConfigValues::sub_show_cd, 0},
                            {&RemoteConfigValues::sub_launch_session_n, 1}, {&RemoteConfigValues::sub_close_btn_delay_appear, 5},
                            {&RemoteConfigValues::bright_launch_session, 1}, {&RemoteConfigValues::bright_ad_modifier, 5},
                            {&RemoteConfigValues::bright_show_cd, 0},       {&RemoteConfigValues::bright_ad_multiplier, 2},
                            {&RemoteConfigValues::bright_show_level_cycle, 2}, {&RemoteConfigValues::inters_cd_delta, 5},
                            {&RemoteConfigValues::subscription_main_main_wheel, 1}};
    for (const IntCase& value : ints) EXPECT_EQ(value.read(), value.expected);
    EXPECT_EQ(RemoteConfigValues::ab_testing(), "none");
    EXPECT_EQ(RemoteConfigValues::bundleName(), "subscriptionbundle");
    EXPECT_EQ(RemoteConfigValues::assetName(), "SubscriptionRemoteTemplate");
    EXPECT_EQ(RemoteConfigValues::version(), "1.0.0");
    EXPECT_EQ(RemoteConfigValues::bundleUrl(), "https://offers.wexogames.invalid/bundles/");
    EXPECT_FALSE(RemoteConfigValues::IsDebug());
    EXPECT_TRUE(RemoteConfigValues::inters_uselvls());
    EXPECT_TRUE(RemoteConfigValues::sub_view_finger());
    EXPECT_TRUE(RemoteConfigValues::closableBannerEnabled());
    EXPECT_EQ(Toolkit().remoteConfigManager()->GetConfigVersion(), "");
    // Booleans are logged with a capital letter, unlike C++ stream output.
    EXPECT_TRUE(Contains(toolkitLines, "[RemoteConfigValues] inited local value (IsDebug): False"));
}

} // namespace
} // namespace game::testing
