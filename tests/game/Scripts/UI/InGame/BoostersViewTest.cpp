/*
 * Drives the in-game boosters row against fake rewarded ads and a controlled clock. A press leaves
 * a request in the fake's record, and the test settles it by calling its completed or closed
 * callback; a completed one must raise the booster request event and start the item's countdown.
 * Separately, the row hides its unused buttons after a set time. The fixture's view has no round
 * updater bound and follows game time, while the last test builds a second view whose container
 * binds one, so that its hiding time moves with the round's ticks.
 */
#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"
#include "game/support/EngineFixture.h"

#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/UI/InGame/BoosterItem.h"
#include "game/Scripts/UI/InGame/BoostersView.h"
#include "game/Scripts/UI/InGame/InGameHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace game;

namespace {

// A row of boosters (a magnet for 5 s, a speed boost for 7.5 s, another magnet for 3 s) whose
// rewarded ads the test completes or closes.
class BoostersViewTest : public testsupport::EngineFixture {
protected:
    // Shorter than the shortest booster (3 s), so a booster started early is still running when
    // the row hides.
    static constexpr float AUTO_HIDE = 2.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        rewarded = std::make_shared<fakeads::Rewarded>();
        // The fakes go in before the view is created, and the test keeps its own pointer to the
        // rewarded one to read and settle requests.
        fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        Configure(magnet, BoosterType::Magnet, "booster_magnet", 5.0f);
        Configure(speed, BoosterType::Speed, "booster_speed", 7.5f);
        Configure(secondMagnet, BoosterType::Magnet, "booster_magnet_2", 3.0f);
        // The collection points at the fixture's own configs, in the order in which the items must
        // appear.
        collection.boosters = {&magnet, &speed, &secondMagnet};
        container.Bind<BoostersCollection>().FromInstance(&collection);
        request.Subscribe([this](const BoosterRequestEventData& data) { requests.push_back(data.boosterType); });

        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Boosters");
        view = root->AddComponent<BoostersView>();
        // The template, container, event and hiding time are set before Inject and Initialize, so
        // the view starts with all of them in place.
        view->boosterItemTemplate = InGameHud::BOOSTER_ITEM_PREFAB;
        view->boosterItemsContainer = static_cast<engine::RectTransform*>(root->transform());
        view->boosterRequestEvent = &request;
        view->autoHideTime = AUTO_HIDE;
        container.Inject(view);
        view->Initialize();
        Step();
    }

    static void Configure(SnakeBoosterConfig& config, BoosterType type, const char* placement, float duration) {
        config.boosterType = type;
        // The title comes from the type alone, so both magnets read "Magnet" and only their
        // placement and duration tell them apart.
        config.boosterTitle = EnumName(type);
        config.adPlacementId = placement;
        config.duration = duration;
    }

    BoosterItem* Item(std::size_t index) const { return view->Boosters().at(index).Get(); }
    static std::string TimeText(const BoosterItem* item) { return item->timeLeftText.Get()->text(); }
    static bool Visible(const BoosterItem* item) { return item->gameObject()->activeSelf(); }
    // Adding 0.5 before the cast rounds to the nearest frame count; plain truncation would lose a
    // frame whenever the division lands just below a whole number.
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    // Raises the item's own click event directly, so whether its button is interactable plays no
    // part.
    void Press(std::size_t index) { Item(index)->OnClick.Invoke(Item(index)); }

    std::shared_ptr<fakeads::Rewarded> rewarded;
    SnakeBoosterConfig magnet, speed, secondMagnet;
    BoostersCollection collection;
    BoosterRequestEvent request;
    std::vector<BoosterType> requests;
    // Declared after the collection bound into it, so it is destroyed first and never outlives
    // that instance.
    engine::DiContainer container;
    BoostersView* view = nullptr;
};

TEST_F(BoostersViewTest, EachBoosterIsOfferedInCollectionOrderWithItsFullDurationInWholeSeconds) {
    ASSERT_EQ(view->Boosters().size(), 3u);
    // The half second of the 7.5 s speed boost rounds up to "8s"; cutting it off would show "7s".
    const std::vector<std::pair<const char*, const char*>> expected = {{"Magnet", "5s"}, {"Speed", "8s"}, {"Magnet", "3s"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Item(i)->titleText.Get()->text(), expected[i].first);
        EXPECT_EQ(TimeText(Item(i)), expected[i].second);
        EXPECT_TRUE(Item(i)->button.Get()->interactable());
        EXPECT_FALSE(Item(i)->IsActive());
    }
}

TEST_F(BoostersViewTest, AWatchedAdRequestsTheBoosterAndTheButtonCountsItsDurationDownThenHides) {
    Press(0);
    ASSERT_EQ(rewarded->requests.size(), 1u);
    EXPECT_NE(rewarded->requests[0].placement.find("booster_magnet"), std::string::npos) << rewarded->requests[0].placement;
    // The press alone grants nothing; the booster is requested only once the ad reports
    // completion.
    EXPECT_TRUE(requests.empty());
    rewarded->requests[0].completed();
    EXPECT_EQ(requests, std::vector<BoosterType>{BoosterType::Magnet});
    EXPECT_TRUE(Item(0)->IsActive());
    EXPECT_FALSE(Item(0)->button.Get()->interactable());
    // 5 - 1.6 leaves 3.4 s, shown as "3s": the label rounds to the nearest second, where rounding
    // up would give "4s".
    StepSeconds(1.6f);
    EXPECT_EQ(TimeText(Item(0)), "3s");
    EXPECT_TRUE(Visible(Item(0)));
    // 1.6 + 3.5 = 5.1 s in all, just past the magnet's 5 s, so the countdown itself hides the
    // item.
    StepSeconds(3.5f);
    EXPECT_FALSE(Visible(Item(0)));
    EXPECT_FALSE(Item(0)->IsActive());
}

TEST_F(BoostersViewTest, AnAdThatIsClosedUnwatchedOrNotReadyChangesNothing) {
    Press(1);
    rewarded->requests.at(0).closed();
    // With no ad ready, the second press must not even reach the request record, which therefore
    // still holds only the closed one.
    rewarded->ready = false;
    Press(1);
    EXPECT_EQ(rewarded->requests.size(), 1u);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(Item(1)->IsActive());
    EXPECT_TRUE(Item(1)->button.Get()->interactable());
}

TEST_F(BoostersViewTest, TheAutoHideHidesTheUnusedButtonsOnceAndLeavesARunningBoosterToItsCountdown) {
    Press(0);
    rewarded->requests.at(0).completed();
    // Checks either side of the 2 s limit: at about 1.8 s the unused buttons still show, at about
    // 2.2 s they are gone.
    StepSeconds(AUTO_HIDE - 0.2f);
    EXPECT_TRUE(Visible(Item(1)));
    StepSeconds(0.4f);
    EXPECT_TRUE(view->WasHidden());
    EXPECT_TRUE(Visible(Item(0)));
    EXPECT_FALSE(Visible(Item(1)));
    EXPECT_FALSE(Visible(Item(2)));
    // About 5.2 s after the ad, the magnet's 5 s have run out and its button goes too.
    StepSeconds(3.0f);
    EXPECT_FALSE(Visible(Item(0)));
}

TEST_F(BoostersViewTest, TheAutoHideCountsGameTimeSoAPausedGameKeepsTheButtons) {
    engine::Time::SetTimeScale(0.0f);
    // Three seconds' worth of frames pass, more than the 2 s limit, but at time scale 0 they add
    // no game time.
    StepSeconds(AUTO_HIDE + 1.0f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(view->WasHidden());
    EXPECT_TRUE(Visible(Item(1)));
}

TEST_F(BoostersViewTest, AnAdCompletedAfterTheAutoHideStillGrantsTheBoosterAndTwoOfOneTypeRequestTwice) {
    Press(0);
    Press(2);
    // Both ads are still open when the row hides at 2 s: a pending request does not keep its
    // button visible.
    StepSeconds(AUTO_HIDE + 0.5f);
    ASSERT_FALSE(Visible(Item(0)));
    rewarded->requests.at(0).completed();
    rewarded->requests.at(1).completed();
    // Each completed ad raises its own event, even though both boosters share a type.
    EXPECT_EQ(requests, (std::vector<BoosterType>{BoosterType::Magnet, BoosterType::Magnet}));
    EXPECT_TRUE(Item(0)->IsActive());
    EXPECT_TRUE(Item(2)->IsActive());
    // The row has already hidden itself once, so this call must leave the running boosters alone.
    view->HideBoosters();
    EXPECT_TRUE(Item(0)->IsActive()) << "only the first hiding does anything";
}

// A round's updater that the test switches on and off, as the level loop does.
class TestRoundUpdater : public IUpdater {
public:
    // Listeners register on the list itself whatever the state; the switch only decides whether
    // Tick() reaches them, so a pause loses no subscription.
    UpdateCallbackList& OnUpdate() override { return ticks; }
    void SetState(bool active) override { on = active; }
    void Tick() {
        if (on) ticks.Invoke();
    }
    UpdateCallbackList ticks;
    bool on = false;
};

// In a level the hiding time is round time: the seconds before the round starts (loading, the
// start delay) and while it is paused do not count.
TEST_F(BoostersViewTest, InALevelOnlyTheRunningRoundCountsTowardsTheAutoHide) {
    TestRoundUpdater round;
    engine::DiContainer level;
    level.Bind<BoostersCollection>().FromInstance(&collection);
    // The updater is bound under the round-only id, which is what sets this view apart from the
    // fixture's.
    level.Bind<IUpdater>().WithId(UpdaterType::OnlyRound).FromInstance(&round);
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LevelBoosters");
    auto* inLevel = root->AddComponent<BoostersView>();
    inLevel->boosterItemTemplate = InGameHud::BOOSTER_ITEM_PREFAB;
    inLevel->boosterItemsContainer = static_cast<engine::RectTransform*>(root->transform());
    inLevel->autoHideTime = AUTO_HIDE;
    level.Inject(inLevel);
    inLevel->Initialize();
    // Each pass steps an engine frame and then offers the round a tick, so engine time goes on
    // even while the round is off. That makes it visible which of the two clocks the view counts.
    auto run = [&round](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) {
            Step();
            round.Tick();
        }
    };
    run(AUTO_HIDE + 3.0f);
    EXPECT_FALSE(inLevel->WasHidden()) << "the round has not started";
    round.SetState(true);
    // Counts 1.5 s of the round; the 5 s of pause add nothing, and the last 0.7 s bring the total
    // to 2.2 s, past the 2 s limit.
    run(AUTO_HIDE - 0.5f);
    round.SetState(false);
    run(5.0f);
    EXPECT_FALSE(inLevel->WasHidden()) << "paused";
    round.SetState(true);
    run(0.7f);
    EXPECT_TRUE(inLevel->WasHidden());
    // The view goes while the updater and container, both locals of this test, still exist, and a
    // frame is stepped before the listeners are counted.
    engine::GameObject::Destroy(root);
    Step();
    EXPECT_EQ(round.ticks.Count(), 0u) << "the view stops listening when it goes";
}

} // namespace
