/*
 * Tests the reward wheel from the arrow's geometry up to the multiplier paid to the listener.
 * MakeWheel builds a straight bar or an arc with its arrow, slots and manager; activating the
 * manager fades the wheel in for half a second and then sets the arrow sweeping. The arrow reports
 * the slot it enters, the wheel enlarges that slot and reports its multiplier, and a claim goes
 * through a rewarded ad before the listener gets the result. The ads are fakes whose handlers the
 * tests call by hand, so each test decides when an ad completes or closes.
 */
#include "game/support/ArrowTestAccess.h"
#include "game/support/BaseRouletteTestAccess.h"
#include "game/support/EngineFixture.h"

#include "game/Modules/Roulette/Scripts/Arrow.h"
#include "game/Modules/Roulette/Scripts/BaseRoulette.h"
#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <vector>

using namespace game;

namespace {

class RecordingListener : public IRouletteListener {
public:
    void OnGetResult(int boost) override { results.push_back(boost); }
    void OnDecline() override { ++declines; }
    std::vector<int> results;
    int declines = 0;
};

// A wheel of the given shape with one slot object per multiplier.
class RewardWheelTest : public testsupport::EngineFixture {
protected:
    // Builds the whole wheel under one root and lets a frame pass before handing it out. It does
    // not activate the wheel, so a test can still change its size, duration or subscriptions.
    template <typename TShape>
    TShape* MakeWheel(const std::vector<int>& boosts) {
        engine::GameObject* root = engine::GameObject::Create("Wheel");
        engine::GameObject* arrowObject = engine::GameObject::Create("Arrow", root->transform());
        arrow = arrowObject->AddComponent<Arrow>();
        ArrowTestAccess::SetArrow(*arrow, engine::GameObject::Create("Image", arrowObject->transform())->transform());
        auto* wheel = root->AddComponent<TShape>();
        BaseRouletteTestAccess::SetArrow(*wheel, arrow);
        for (int boost : boosts) {
            // The slices and the slot transforms are matched by index, so both lists must grow
            // together.
            wheel->slices.push_back({boost, engine::Color::white()});
            wheel->slicesTr.emplace_back(engine::GameObject::Create("Slot", root->transform())->transform());
        }
        manager = root->AddComponent<RouletteManager>();
        manager->roulette = wheel;
        manager->SetListener(&listener);
        Step();
        return wheel;
    }

    // Records the slot indices the arrow reports, with its step at each report.
    void Record() {
        // Has to be subscribed before the manager is activated, or the report of the starting slot
        // is missed.
        arrow->OnValueChanged.Subscribe([this](int index) {
            indices.push_back(index);
            steps.push_back(arrow->StepAt(arrow->Position()));
        });
    }

    // Rounds to the nearest frame: 0.35 s is 21.875 frames of 0.016 s, so 22 are stepped.
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    // A sweeping 500-wide bar of x2 x3 x5 x3 x2 (2 s a sweep) with rewarded ads that the test
    // completes or closes.
    SimpleRoulette* StartBarWithAds() {
        rewarded = std::make_shared<fakeads::Rewarded>();
        // The fakes are installed before the wheel is built, so the manager finds them from its
        // first frame.
        fakeads::Install(std::make_shared<fakeads::Banner>(), rewarded);
        SimpleRoulette* wheel = MakeWheel<SimpleRoulette>({2, 3, 5, 3, 2});
        BaseRouletteTestAccess::SetRectSize(*wheel, {500.0f, 80.0f});
        wheel->arrowDuration = 2.0f;
        manager->Activate();
        return wheel;
    }

    Arrow* arrow = nullptr;
    RouletteManager* manager = nullptr;
    std::shared_ptr<fakeads::Rewarded> rewarded;
    RecordingListener listener;
    std::vector<int> indices;
    std::vector<int> steps;
};

TEST_F(RewardWheelTest, AStraightBarOfFourSlotsSplitsItsWidthIntoThreeWithNoMiddleStep) {
    Arrow::Data data;
    data.slotsCount = 4;
    data.rectSize = {400.0f, 80.0f};
    data.marginBorders = 20.0f;
    MakeWheel<SimpleRoulette>({2, 3, 3, 2});
    arrow->Init(data);
    struct Case {
        float position;
        int step;
    };
    // The margins leave 400 - 2 * 20 = 360, from -180 to 180, and a third of that is 120. The
    // inner slots are 120 wide and the outer ones 60. The edges -120 and 120 belong to the outer
    // slots, and 0 belongs to step -1, as an even count has no step 0.
    for (const Case& c : {Case{-180, -2}, Case{-120, -2}, Case{-119.9f, -1}, Case{0, -1}, Case{0.1f, 1}, Case{119.9f, 1}, Case{120, 2}, Case{180, 2}}) {
        EXPECT_EQ(arrow->StepAt(c.position), c.step) << c.position;
    }
}

TEST_F(RewardWheelTest, AHalfCircleOfFiveSlotsUsesOneHundredSeventyEightDegreesAndNumbersSlotsFromTheStart) {
    CurvedRoulette* wheel = MakeWheel<CurvedRoulette>({2, 3, 5, 3, 2});
    wheel->angleWheel = 180.0f;
    wheel->arrowDuration = 2.0f;
    Record();
    manager->Activate();
    EXPECT_FLOAT_EQ(arrow->data().angleWithOffset(), 178.0f);
    EXPECT_NEAR(arrow->Position(), 89.0f, 1e-3f) << "the sweep starts at +half the arc";
    // 178 / 5 = 35.6 degrees a slot, and the middle one reaches that far to both sides of zero, so
    // 35.7 is just outside it and 35.5 just inside.
    EXPECT_EQ(arrow->StepAt(35.7f), 1);
    EXPECT_EQ(arrow->StepAt(35.5f), 0) << "the middle slot spans twice the slot width";
    // The fade-in, then one full sweep there and back.
    StepSeconds(0.5f + 2.0f + 0.1f);
    // A report comes only when the slot changes, so the turn at the far end shows -2 once and not
    // twice.
    const std::vector<int> expectedSteps = {2, 1, 0, -1, -2, -1, 0, 1, 2};
    EXPECT_EQ(steps, expectedSteps);
    // With five slots the index is 2 minus the step: the sweep starts at step 2, which is index 0,
    // and turns at step -2, which is index 4.
    const std::vector<int> expectedIndices = {0, 1, 2, 3, 4, 3, 2, 1, 0};
    EXPECT_EQ(indices, expectedIndices);
}

TEST_F(RewardWheelTest, TheSlotUnderTheArrowIsScaledUpAndItsMultiplierReported) {
    SimpleRoulette* wheel = MakeWheel<SimpleRoulette>({2, 3, 5, 3, 2});
    BaseRouletteTestAccess::SetRectSize(*wheel, {500.0f, 80.0f});
    wheel->arrowDuration = 2.0f;
    std::vector<int> boosts;
    wheel->OnValueChanged.Subscribe([&](int boost) { boosts.push_back(boost); });
    manager->Activate();
    // After the fade-in, 1 s is half of the 2 s there and back, so the arrow has crossed the bar
    // once and stands at its right end.
    StepSeconds(0.5f + 1.0f);
    const std::vector<int> expected = {2, 3, 5, 3, 2};
    EXPECT_EQ(boosts, expected) << "left to right along the bar";
    EXPECT_EQ(wheel->currentBoost(), 2);
    // Only the last slot is enlarged; the four passed before it must be back at their normal size.
    for (std::size_t i = 0; i < wheel->slicesTr.size(); ++i) {
        EXPECT_FLOAT_EQ(wheel->slicesTr[i]->localScale().x, i == 4 ? 1.2f : 1.0f) << i;
    }
}

TEST_F(RewardWheelTest, TheRewardedAdStopsTheWheelOnItsSlotAndARefusedAdKeepsItSweeping) {
    SimpleRoulette* wheel = StartBarWithAds();
    // A quarter of the 2 s cycle after the fade-in puts the arrow at the middle of the bar, on the
    // x5 slot.
    StepSeconds(0.5f + 0.5f);
    ASSERT_EQ(wheel->currentBoost(), 5);

    rewarded->ready = false;
    manager->OnClickResult();
    StepSeconds(0.1f);
    EXPECT_TRUE(listener.results.empty());
    EXPECT_TRUE(arrow->isEnabled());

    rewarded->ready = true;
    manager->OnClickResult();
    // One request in all: the press made while no ad was ready left none behind.
    ASSERT_EQ(rewarded->requests.size(), 1u);
    EXPECT_EQ(rewarded->requests[0].placement, "ad_rewarded_result_roulette_reward");
    // The closed handler is dropped, so the result below can come from completion alone.
    rewarded->requests[0].closed = nullptr;
    rewarded->requests[0].completed();
    ASSERT_EQ(listener.results, std::vector<int>{5});
    EXPECT_TRUE(arrow->isEnabled()) << "the arrow punches before it stops";
    // Gives the arrow time to finish its punch, after which it must be switched off.
    StepSeconds(0.35f);
    EXPECT_FALSE(arrow->isEnabled());
}

TEST_F(RewardWheelTest, AResultWithoutAMultiplierAboveOneGivesOneAndDecliningStopsAtOnce) {
    BaseRoulette* wheel = MakeWheel<SimpleRoulette>({1, 1, 1});
    EXPECT_EQ(wheel->GetResult(), 1) << "no slot reported yet";
    manager->Activate();
    StepSeconds(1.0f);
    EXPECT_EQ(wheel->GetResult(), 1) << "a x1 slot";

    manager->Activate();
    // The fade-in and 0.1 s of sweep, so the arrow is moving when the player declines.
    StepSeconds(0.6f);
    ASSERT_TRUE(arrow->isEnabled());
    manager->OnClickDecline();
    // No frame is stepped in between: declining stops the arrow within the call, without the punch
    // that a claim plays.
    EXPECT_FALSE(arrow->isEnabled());
    EXPECT_EQ(listener.declines, 1);
    EXPECT_TRUE(listener.results.empty());
}

// Whenever the player presses claim, the arrow stands still for the whole ad and the multiplier
// paid is the one of the slot shown enlarged at the press; an ad closed before its end lets the
// arrow sweep on.
TEST_F(RewardWheelTest, TheClaimHoldsTheArrowOnTheShownSlotAndPaysItsMultiplier) {
    SimpleRoulette* wheel = StartBarWithAds();
    StepSeconds(0.5f);
    // The waits put the press at different points of the sweep. Those above 0.5 s end with the ad
    // closed early, the others with it completed.
    for (float wait : {0.13f, 0.37f, 0.61f, 0.29f, 0.83f}) {
        SCOPED_TRACE(wait);
        StepSeconds(wait);
        // Reads the multiplier from what the player sees, the slot's scale, and not from the
        // wheel's own record; 0 means that no slot is enlarged.
        auto enlarged = [wheel] {
            int boost = 0;
            for (std::size_t i = 0; i < wheel->slicesTr.size(); ++i) {
                if (wheel->slicesTr[i]->localScale().x > 1.0f) boost = wheel->slices[i].boost;
            }
            return boost;
        };
        // Taken before the press, so a jump caused by the press itself would also be noticed.
        const float pressedAt = arrow->Position();
        manager->OnClickResult();
        const int shown = enlarged();
        ASSERT_NE(shown, 0) << "a slot is enlarged";
        EXPECT_EQ(arrow->StepAt(arrow->Position()), arrow->StepAt(pressedAt)) << "the slot under the arrow at the press";
        ASSERT_FALSE(rewarded->requests.empty());
        StepSeconds(3.0f); // the ad plays
        EXPECT_FLOAT_EQ(arrow->Position(), pressedAt) << "the arrow does not move under the ad";
        EXPECT_EQ(enlarged(), shown);
        // A copy, so both handlers can be called whatever happens to the list of requests
        // meanwhile.
        auto request = rewarded->requests.back();
        if (wait > 0.5f) {
            request.closed();
            StepSeconds(0.2f);
            EXPECT_NE(arrow->Position(), pressedAt) << "an unfinished ad lets it sweep on";
            continue;
        }
        // Emptied so that the comparison sees this claim alone.
        listener.results.clear();
        request.completed();
        // A completed ad closes as well; the single entry expected below shows that closing
        // neither pays again nor takes the reward back.
        request.closed();
        EXPECT_EQ(listener.results, std::vector<int>{shown});
        // A paid claim ends the sweep, so the wheel is started again and its fade-in waited out
        // before the next press.
        manager->Activate();
        StepSeconds(0.5f);
    }
}

} // namespace
