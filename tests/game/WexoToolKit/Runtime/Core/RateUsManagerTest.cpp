/*
 * Tests when the rating prompt opens and what a submitted rating sets off. The fixture plays runs
 * of the game: it sets the stored launch count, builds the statistics and then the manager, and
 * raises level events on the bus. Prompts are counted through a test access class, and requests
 * for the platform's review through a bus subscription. Stored values outlive a run, which is how
 * the tests check what a later launch still remembers.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/NativeRateUs.h"
#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsViewTemplate.h"
#include "game/support/RateUsManagerTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"

#include <memory>

namespace game::testing {
namespace {

// Counts into an int owned by the test, so the number can still be read after the object has been
// moved into NativeRateUs and replaced there. That int must outlive the object.
class CountingRateUs : public IRateUs {
public:
    explicit CountingRateUs(int* shown) : _shown(shown) {}
    void ShowRateUS() override { ++*_shown; }

private:
    int* _shown;
};

class RateUsManagerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // A copy, so a test can change it without touching the shared settings. Changes are made
        // before StartRun, which hands the copy to the new manager.
        settings = SDKSettings::Instance().rateUsSettings();
        // The handler captures the fixture, so the token is kept and TearDown unsubscribes with
        // it; otherwise the bus would go on calling into a destroyed fixture.
        nativeToken = EventsObserver::Instance().SubscribeToEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow),
                                                                  [this](EventPayload* payload) {
                                                                      ++nativeRequests;
                                                                      nullPayloads += payload == nullptr ? 1 : 0;
                                                                  });
    }
    void TearDown() override {
        EventsObserver::Instance().UnsubscribeFromEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), nativeToken);
        // The manager goes before the statistics because it was given a plain pointer to them.
        // StartRun keeps the same order.
        manager.reset();
        statistic.reset();
        ToolkitTest::TearDown();
    }

    // A run at this launch (the statistics count it) with the rate-us manager made after them.
    void StartRun(int launch) {
        manager.reset();
        statistic.reset();
        // Constructing GameStatistic counts one launch, so the stored value is set one lower:
        // StartRun(3) stores 2 and the run is launch 3. Other stored values, such as the
        // first-level mark, are left as they are.
        engine::StoredSettings::SetInt(GameStatistic::LAUNCH_COUNT_KEY, launch - 1);
        statistic = std::make_unique<GameStatistic>();
        manager = std::make_unique<RateUsManager>(settings, statistic.get());
    }

    // One level of the run, won or lost, as the level loop reports it on the bus.
    static void PlayLevel(bool won) {
        EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::Start), EventPayload{});
        EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(won ? GameLoopEnum::Win : GameLoopEnum::Fail), EventPayload{});
    }

    // The levels (1-based) after which a prompt opened, over `levels` levels of one run.
    std::vector<int> PromptLevels(int levels) {
        std::vector<int> shown;
        for (int level = 1; level <= levels; ++level) {
            // The count is compared before and after each level, so prompts opened earlier, at
            // start-up or by a direct call, are not listed. Level numbers start at 1 on every
            // call, even when the run has already played some.
            const int before = game::RateUsManagerTestAccess::PromptsShown(*manager);
            // Odd levels are lost and even ones won, so an expected {1, 7, 14} covers prompts
            // after both outcomes.
            PlayLevel(level % 2 == 0);
            if (game::RateUsManagerTestAccess::PromptsShown(*manager) > before) shown.push_back(level);
        }
        return shown;
    }

    RateUsSettings settings;
    std::unique_ptr<GameStatistic> statistic;
    std::unique_ptr<RateUsManager> manager;
    int nativeRequests = 0;
    int nullPayloads = 0;
    std::uint64_t nativeToken = 0;
};

TEST_F(RateUsManagerTest, TheStartUpPromptOpensOnEveryNthLaunch) {
    struct Case {
        int launchesToShow;
        std::vector<int> shownAt;
    };
    // With 3 the prompt opens at launches 3, 6 and 9; 0 switches the rule off instead of matching
    // every launch; 1 matches each launch.
    const Case cases[] = {{3, {3, 6, 9}}, {0, {}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        settings.NLaunchesToShow = c.launchesToShow;
        std::vector<int> shown;
        for (int launch = 1; launch <= 9; ++launch) {
            StartRun(launch);
            // Each StartRun makes a new manager whose count starts at zero, so 1 means that this
            // launch opened the prompt. No level is played, which keeps the level rules out.
            if (game::RateUsManagerTestAccess::PromptsShown(*manager) == 1) shown.push_back(launch);
        }
        EXPECT_EQ(shown, c.shownAt) << "every " << c.launchesToShow;
    }
}

TEST_F(RateUsManagerTest, LevelEndsOpenThePromptAtTheFirstLevelAndEveryNthLevelOfTheRun) {
    settings.NLaunchesToShow = 0;
    struct Case {
        const char* name;
        bool firstLevel;
        bool autoShow;
        int levelsToShow;
        std::vector<int> shownAt;
    };
    // 21 levels reach the third multiple of 7. The first-level and periodic rules are independent:
    // a period of 0 or AutoShow off removes 7, 14 and 21 but leaves 1.
    const Case cases[] = {
        {"defaults", true, true, 7, {1, 7, 14, 21}},
        {"no periodic prompt", true, true, 0, {1}},
        {"periodic prompt switched off", true, false, 7, {1}},
        {"no first-level prompt", false, true, 7, {7, 14, 21}},
        {"neither", false, true, 0, {}},
        {"every second level", false, true, 2, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
    };
    for (const Case& c : cases) {
        settings.FirstLevelAutoShow = c.firstLevel;
        settings.AutoShow = c.autoShow;
        settings.NLevelToShow = c.levelsToShow;
        // The mark is kept across runs. Left at 1 by the first case, it would suppress the prompt
        // after level 1 in the two cases that follow.
        engine::StoredSettings::SetInt(RateUsManager::RateUsFirstLevelShowed, 0); // a new installation
        StartRun(1);
        EXPECT_EQ(PromptLevels(21), c.shownAt) << c.name;
    }
}

// The first-level prompt is for a new player: once shown it is stored and later runs do not ask
// after their first level (a prompt at every launch's first level would nag).
TEST_F(RateUsManagerTest, TheFirstLevelPromptIsStoredAndDoesNotOpenAgainInALaterRun) {
    settings.NLaunchesToShow = 0;
    StartRun(1);
    EXPECT_FALSE(manager->IsFirstLevelShowed());
    // A lost level is enough: the first-level rule asks for the level's end, not for a win.
    PlayLevel(false);
    EXPECT_TRUE(manager->IsFirstLevelShowed());
    EXPECT_EQ(engine::StoredSettings::GetInt(RateUsManager::RateUsFirstLevelShowed, 0), 1);
    StartRun(2);
    EXPECT_TRUE(manager->IsFirstLevelShowed()) << "the stored mark is never cleared";
    EXPECT_EQ(PromptLevels(8), std::vector<int>{7}) << "only the periodic prompt is left";
}

TEST_F(RateUsManagerTest, ADisabledPromptNeverOpensAndCountsAsShown) {
    settings.IsEnabled = false;
    // Every launch would qualify under this value, so with IsEnabled off the start-up rule is
    // tested along with the level rules, the direct call and the submit.
    settings.NLaunchesToShow = 1;
    StartRun(3);
    EXPECT_EQ(PromptLevels(14), std::vector<int>{});
    manager->ShowRateUs();
    manager->ProcessRateUsSubmit(5);
    EXPECT_EQ(game::RateUsManagerTestAccess::PromptsShown(*manager), 0);
    EXPECT_EQ(nativeRequests, 0);
    // The answer comes from the prompt being disabled, not from storage: the stored mark stays 0.
    EXPECT_TRUE(manager->IsFirstLevelShowed());
    EXPECT_EQ(engine::StoredSettings::GetInt(RateUsManager::RateUsFirstLevelShowed, 0), 0);
}

TEST_F(RateUsManagerTest, OnlyFiveStarsAskForThePlatformReviewWhichNativeRateUsForwards) {
    settings.NLaunchesToShow = 0;
    StartRun(1);
    int platformShown = 0;
    NativeRateUs native(std::make_unique<CountingRateUs>(&platformShown));
    // With only the constructor's implementation IsReady is false, yet that implementation still
    // serves the request below. It is true once SetImplementation has been called.
    EXPECT_FALSE(native.IsReady());
    for (int stars = 1; stars <= 4; ++stars) manager->ProcessRateUsSubmit(stars);
    EXPECT_EQ(nativeRequests, 0);
    manager->ProcessRateUsSubmit(5);
    EXPECT_EQ(nativeRequests, 1);
    EXPECT_EQ(nullPayloads, 1) << "the request carries no payload";
    EXPECT_EQ(platformShown, 1);

    int replacementShown = 0;
    native.SetImplementation(std::make_unique<CountingRateUs>(&replacementShown));
    EXPECT_TRUE(native.IsReady());
    manager->ProcessRateUsSubmit(5);
    // The replacement takes over completely: the second request reaches it alone and the first
    // counter stays at 1.
    EXPECT_EQ(platformShown, 1);
    EXPECT_EQ(replacementShown, 1);
}

TEST_F(RateUsManagerTest, ThePromptComesFromTheViewTemplateAndAMissingTemplateIsLogged) {
    settings.NLaunchesToShow = 0;
    ASSERT_EQ(settings.ViewTemplate.name, RateUsViewTemplate::PREFAB_NAME) << "the toolkit's settings name the template";
    StartRun(1);
    int closed = 0;
    manager->ShowRateUs([&closed] { ++closed; });
    RateUsView* view = game::RateUsManagerTestAccess::LastView(*manager);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    view->Close();
    Step(40);
    EXPECT_EQ(closed, 1);

    settings.ViewTemplate = {};
    // A new run starts the prompt count at zero again, so the prompt shown above does not blur the
    // check. An empty reference and a name that leads to no view both end without a prompt.
    StartRun(1);
    manager->ShowRateUs();
    EXPECT_EQ(game::RateUsManagerTestAccess::PromptsShown(*manager), 0);
    EXPECT_TRUE(Contains(engineLines, "[RateUsManager] No rate-us view template is set"));
    settings.ViewTemplate = {"Toolkit/NoSuchView"};
    StartRun(1);
    manager->ShowRateUs();
    EXPECT_EQ(game::RateUsManagerTestAccess::PromptsShown(*manager), 0);
}

TEST_F(RateUsManagerTest, APromptThatOutlivesItsManagerSubmitsNothing) {
    settings.NLaunchesToShow = 0;
    StartRun(1);
    manager->ShowRateUs();
    // Taken before the manager is destroyed, since LastView needs it. The clicks below then run
    // the view's own handlers with no manager left behind them.
    RateUsView* view = game::RateUsManagerTestAccess::LastView(*manager);
    manager.reset();
    ASSERT_NE(view, nullptr);
    view->OnStarClicked(4);
    Step(120);
    view->OnOkButtonClicked();
    Step(40);
    EXPECT_EQ(nativeRequests, 0);
}

// A player who has sent a rating is not asked again by any rule, in this run or a later one;
// closing the prompt without a rating changes nothing.
TEST_F(RateUsManagerTest, AfterARatingIsSentNoRuleOpensThePromptAgain) {
    settings.NLaunchesToShow = 3;
    StartRun(1);
    manager->ShowRateUs();
    ASSERT_NE(game::RateUsManagerTestAccess::LastView(*manager), nullptr);
    game::RateUsManagerTestAccess::LastView(*manager)->Close();
    Step(40);
    // The prompt opened by the direct call did not use up the first-level one, so level 1 still
    // opens it.
    EXPECT_EQ(PromptLevels(7), (std::vector<int>{1, 7})) << "closed without rating";

    manager->ProcessRateUsSubmit(5);
    // These are levels 8 to 21 of the run, so the periodic rule would have listed 7 and 14, the
    // run's levels 14 and 21.
    EXPECT_EQ(PromptLevels(14), std::vector<int>{});
    // Launch 3 meets the start-up rule and the manager is new, so its silence can only come from a
    // stored mark of the rating.
    StartRun(3);
    EXPECT_EQ(game::RateUsManagerTestAccess::PromptsShown(*manager), 0) << "not at the third launch either";
    EXPECT_EQ(PromptLevels(7), std::vector<int>{});
}

} // namespace
} // namespace game::testing
