/*
 * Drives tween components one hand-made frame at a time and checks where the target ends up and
 * which events fire, in what order. The fixture clears the engine's global time, tween manager,
 * frame systems and world around each test, since these are shared state. Most checks build a
 * component through Make, advance time through Step, then read the target's x and the journal that
 * the event handlers append to. A table of rows covers disabling, re-enabling and destroying a
 * playing component. The remaining tests cover playback calls, building tweens straight from
 * settings, sequences, and record defaults and copies.
 */
#include "game/Plugins/TweenComponents/TweenAnimation.h"
#include "game/Plugins/TweenComponents/TweenSequence.h"
#include "game/support/TweenAnimationBaseTestAccess.h"
#include "game/support/TweenAnimationTestAccess.h"
#include "game/support/TweenSequenceTestAccess.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/support/TestFolders.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class TweenComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::TweenManager::Reset();
        engine::FrameLoop::ClearSystems();
        // The frame loop was just emptied, so this system is what makes Step move tweens. Without
        // it, time could advance while the target stood still.
        engine::FrameLoop::AddSystem(engine::FramePhase::Tweens, [] { engine::TweenManager::Update(); });
        target = engine::GameObject::Create("Target")->transform();
        holder = engine::GameObject::Create("Animated");
    }
    void TearDown() override {
        // The world goes first, while the tween manager is still intact, because destroying a
        // component can kill or complete its tween. Handlers that fire here can still write to the
        // journal, as fixture members outlive TearDown.
        engine::World::Reset();
        engine::TweenManager::Reset();
        engine::FrameLoop::ClearSystems();
        engine::Time::Reset();
    }
    // Tests pass deltas such as 0.25 and 0.5, which floats hold exactly, so two steps of 0.5 land
    // on precisely 1 second and end values can be compared with EXPECT_EQ.
    void Step(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(delta);
    }
    // A 1-second linear local move of the target along x to 10.
    TweenSettings MoveX(float x = 10.0f, float duration = 1.0f) {
        // Fresh settings carry a linear ease, which is why x equals 10 times the elapsed seconds
        // in the default move.
        TweenSettings settings = TweenAnimationBase::CreateNewSettings();
        settings.animation = AnimationType::LocalMove;
        settings.transformValue = target;
        settings.vector3Value = {x, 0, 0};
        settings.duration = duration;
        return settings;
    }
    // Adds a TweenAnimation whose behaviour `configure` sets, woken at once (created).
    TweenAnimation* Make(const std::function<void(AnimationBehaviour&)>& configure, TweenSettings settings) {
        // Must stay the first statement: being the first local, the scope closes last, after the
        // settings, the behaviour and the subscriptions are in place. With playOnCreate on, the
        // tween starts at that point, so anything set later would miss it, including the start and
        // play events.
        engine::World::ConstructionScope scope; // wakes (the component is created) when the scope closes
        auto* animation = engine::GameObject::Create("Animated")->AddComponent<TweenAnimation>();
        TweenAnimationTestAccess::SetSettings(*animation, std::move(settings));
        AnimationBehaviour& behaviour = TweenAnimationBaseTestAccess::Behaviour(*animation);
        configure(behaviour);
        // Each handler captures the fixture and appends one word, so the journal keeps the order
        // of events across all five signals.
        behaviour.events.onComplete.Subscribe([this] { journal.push_back("complete"); });
        behaviour.events.onKill.Subscribe([this] { journal.push_back("kill"); });
        behaviour.events.onPause.Subscribe([this] { journal.push_back("pause"); });
        behaviour.events.onPlay.Subscribe([this] { journal.push_back("play"); });
        behaviour.events.onStart.Subscribe([this] { journal.push_back("start"); });
        return animation;
    }
    float X() const { return target->localPosition().x; }

    engine::Transform* target = nullptr;
    engine::GameObject* holder = nullptr;
    std::vector<std::string> journal;
};

// One row of the table. Each row begins with the 1-second move half done, at x = 5, then applies
// its moment and plays another 0.5 s.
struct LifecycleCase {
    // Also becomes the generated test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(AnimationBehaviour&)> behaviour;
    std::function<void(TweenAnimation*)> moment; // after 0.5 s of play
    float xAfterMoment;                          // right after the moment
    float xHalfASecondLater;
    bool activeAfter;                            // the tween is live at the end
    std::vector<std::string> journal;            // behaviour events, in order
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure;
// otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so only the parameter interface is added to give TEST_P
// its GetParam.
class TweenComponentLifecycle : public TweenComponentsTest, public ::testing::WithParamInterface<LifecycleCase> {};

void Disable(TweenAnimation* a) { a->SetEnabled(false); }
// No frame runs between the two calls, so a pause followed by an unpause costs no play time.
void Reenable(TweenAnimation* a) {
    a->SetEnabled(false);
    a->SetEnabled(true);
}
// Destroy only marks the object; the flush carries it out now, so the teardown's effect is visible
// before the next frame. The component pointer must not be used afterwards.
void DestroyIt(TweenAnimation* a) {
    engine::GameObject::Destroy(a->gameObject());
    engine::World::Instance().FlushDestroyed();
}

TEST_P(TweenComponentLifecycle, ActsOnItsTweenAsTheBehaviourSays) {
    const LifecycleCase& c = GetParam();
    TweenAnimation* animation = Make(c.behaviour, MoveX());
    // Holding a shared pointer keeps the tween object available for the IsActive check even after
    // the component is destroyed.
    std::shared_ptr<engine::Tween> tween = animation->tween();
    ASSERT_TRUE(tween);
    Step(0.5f);
    // Drops the start and play entries from creation, so a row lists only what its moment and the
    // following half second cause.
    journal.clear();
    c.moment(animation);
    // Read before any frame runs, so this shows what the moment itself did: a completion jumps to
    // 10 at once, a restart returns to 0, a kill or pause leaves 5.
    EXPECT_NEAR(X(), c.xAfterMoment, 1e-4f) << c.name;
    Step(0.5f);
    EXPECT_NEAR(X(), c.xHalfASecondLater, 1e-4f) << c.name;
    EXPECT_EQ(tween->IsActive(), c.activeAfter) << c.name;
    EXPECT_EQ(journal, c.journal) << c.name;
}

// Reaching the end logs complete and then kill, while a plain kill logs only kill. With an
// untouched behaviour, disabling lets the tween run on to 10, but destroying kills it at 5. When
// teardown does nothing, the tween still reaches 10, yet the journal stays empty because the
// component's events no longer report.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenComponentLifecycle,
    ::testing::Values(
        LifecycleCase{"disable_nothing", [](AnimationBehaviour&) {}, Disable, 5.0f, 10.0f, false, {"complete", "kill"}},
        LifecycleCase{"disable_kill", [](AnimationBehaviour& b) { b.onDeactivate = OnDeactivateBehaviour::Kill; }, Disable, 5.0f, 5.0f, false, {"kill"}},
        LifecycleCase{"disable_complete", [](AnimationBehaviour& b) { b.onDeactivate = OnDeactivateBehaviour::Complete; }, Disable, 10.0f, 10.0f,
                      false, {"complete", "kill"}},
        LifecycleCase{"disable_pause", [](AnimationBehaviour& b) { b.onDeactivate = OnDeactivateBehaviour::Pause; }, Disable, 5.0f, 5.0f, true,
                      {"pause"}},
        LifecycleCase{"enable_restart", [](AnimationBehaviour& b) { b.onActivate = OnActivateBehaviour::Restart; }, Reenable, 0.0f, 5.0f, true,
                      {"play"}},
        LifecycleCase{"enable_unpause_after_pause",
                      [](AnimationBehaviour& b) {
                          // Both halves are needed: the pause holds x at 5 and the unpause resumes
                          // from there, so the remaining half second reaches 10. The next row
                          // leaves out the activation half and stays at 5.
                          b.onDeactivate = OnDeactivateBehaviour::Pause;
                          b.onActivate = OnActivateBehaviour::Unpause;
                      },
                      Reenable, 5.0f, 10.0f, false, {"pause", "play", "complete", "kill"}},
        LifecycleCase{"enable_nothing_stays_paused",
                      [](AnimationBehaviour& b) { b.onDeactivate = OnDeactivateBehaviour::Pause; }, Reenable, 5.0f, 5.0f, true, {"pause"}},
        LifecycleCase{"destroy_kill", [](AnimationBehaviour&) {}, DestroyIt, 5.0f, 5.0f, false, {"kill"}},
        LifecycleCase{"destroy_complete", [](AnimationBehaviour& b) { b.onTeardown = OnTeardownBehaviour::Complete; }, DestroyIt, 10.0f, 10.0f,
                      false, {"complete", "kill"}},
        LifecycleCase{"destroy_nothing_keeps_running", [](AnimationBehaviour& b) { b.onTeardown = OnTeardownBehaviour::Nothing; }, DestroyIt, 5.0f,
                      10.0f, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenComponentsTest, WithoutPlayOnCreateThereIsNoTweenUntilPlay) {
    TweenAnimation* animation = Make([](AnimationBehaviour& b) { b.playOnCreate = false; }, MoveX());
    EXPECT_FALSE(animation->tween());
    // With no tween built, these calls do nothing and still return the component for chaining. The
    // journal is not cleared in this test, so the final check also proves that they raised no
    // events.
    animation->Restart().Pause().Kill(true);
    animation->Rewind();
    Step(0.5f);
    EXPECT_EQ(X(), 0.0f);
    // Builds the tween on demand. Half a second of the move gives x = 5.
    animation->Play();
    Step(0.5f);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "play"}));
}

TEST_F(TweenComponentsTest, PlayAfterCompletionBuildsAFreshTweenFromWhereTheLastEnded) {
    TweenSettings settings = MoveX(4.0f);
    // A relative move adds 4 to the position at which the tween starts: the first run goes from 0
    // to 4, the second from 4 to 8.
    settings.isRelative = true;
    TweenAnimation* animation = Make([](AnimationBehaviour&) {}, settings);
    Step(0.5f, 2);
    EXPECT_EQ(X(), 4.0f);
    // Keeping the finished tween alive means the new one cannot reuse its address, so the
    // inequality below is meaningful.
    const auto first = animation->tween();
    EXPECT_FALSE(first->IsActive());
    animation->Play();
    EXPECT_NE(animation->tween(), first);
    Step(0.5f, 2);
    EXPECT_EQ(X(), 8.0f);
}

TEST_F(TweenComponentsTest, RestartKeepsTheDelayAndRewindGoesBackToTheStart) {
    TweenSettings settings = MoveX();
    settings.delay = 0.5f;
    TweenAnimation* animation = Make([](AnimationBehaviour&) {}, settings);
    // One second minus the 0.5 s delay leaves half of the move, hence 5.
    Step(0.5f, 2);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    animation->Restart();
    // The delay counts again after a restart: at 0.25 s the target has not left 0, and at 0.75 s
    // it has moved for 0.25 s, giving 2.5.
    Step(0.25f);
    EXPECT_EQ(X(), 0.0f);
    Step(0.5f);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    // Rewind puts the target back immediately, without waiting for a frame.
    animation->Rewind();
    EXPECT_EQ(X(), 0.0f);
    Step(0.5f);
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(TweenComponentsTest, CodeHandlersRunAfterTheBehaviourEventsAndReplaceEachOther) {
    TweenAnimation* animation = Make([](AnimationBehaviour& b) { b.playOnCreate = false; }, MoveX());
    // Both handlers are registered before any tween exists, so the component has to keep them
    // until Play builds one. The second takes the place of the first, which never reaches the
    // journal.
    animation->OnComplete([this] { journal.push_back("first handler"); });
    animation->OnComplete([this] { journal.push_back("code complete"); }).Play();
    Step(0.5f, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "play", "complete", "code complete", "kill"}));
}

TEST_F(TweenComponentsTest, TheComponentsNotificationsReplaceTheSettingsOwnEvents) {
    TweenSettings settings = MoveX();
    settings.onCompleteEvent = std::make_shared<engine::Signal<>>();
    int settingsEvent = 0;
    settings.onCompleteEvent->Subscribe([&settingsEvent] { ++settingsEvent; });
    // The component plays this record through to completion, yet the counter stays at 0 because
    // its own notifications take over the tween's callbacks.
    Make([](AnimationBehaviour&) {}, settings);
    Step(0.5f, 2);
    EXPECT_EQ(settingsEvent, 0);
    // Built on its own, a record raises its events.
    auto tween = TweenAnimationBase::CreateTween(settings);
    // Complete raises the event during the call, so no frame is needed.
    tween->Complete();
    EXPECT_EQ(settingsEvent, 1);
}

TEST_F(TweenComponentsTest, UnsetEaseFollowsTheCurve) {
    TweenSettings settings = MoveX();
    settings.ease = engine::Ease::Unset;
    // The curve already reaches 1 at time 0.25, so x is 10 after a quarter second; a linear ease
    // would give only 2.5.
    settings.curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {1, 1, 0, 0}});
    Make([](AnimationBehaviour&) {}, settings);
    Step(0.25f);
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
}

TEST_F(TweenComponentsTest, EveryAnimationTypeBuildsATweenOnItsTarget) {
    // Stands in for every kind of UI and mesh target at once. Each setter writes its own field, so
    // the checks after the loop can tell which property a tween changed.
    struct Fake : engine::ITweenRect, engine::ITweenColor, engine::ITweenAlpha, engine::ITweenValue, engine::ITweenBlendShapes {
        engine::Object* TweenLifetime() const override { return nullptr; }
        engine::Vector2 anchoredPosition() const override { return pos; }
        void SetAnchoredPosition(const engine::Vector2& v) override { pos = v; }
        engine::Vector2 sizeDelta() const override { return size; }
        void SetSizeDelta(const engine::Vector2& v) override { size = v; }
        engine::Vector2 pivot() const override { return piv; }
        void SetPivot(const engine::Vector2& v) override { piv = v; }
        engine::Color color() const override { return col; }
        void SetColor(const engine::Color& c) override { col = c; }
        float alpha() const override { return groupAlpha; }
        void SetAlpha(float a) override { groupAlpha = a; }
        float value() const override { return slider; }
        void SetValue(float v) override { slider = v; }
        float GetBlendShapeWeight(int) const override { return weight; }
        // Multiplying the index by zero uses the parameter without altering the stored weight.
        void SetBlendShapeWeight(int index, float w) override { weight = w + static_cast<float>(index) * 0.0f; }
        engine::Vector2 pos, size, piv;
        engine::Color col = engine::Color::white();
        float groupAlpha = 1.0f, slider = 0.0f, weight = 0.0f;
    } fake;
    // Relies on the enum values being contiguous from Move to UICanvasGroupFade; a type added
    // after the last one needs the upper bound moved.
    for (int type = static_cast<int>(AnimationType::Move); type <= static_cast<int>(AnimationType::UICanvasGroupFade); ++type) {
        TweenSettings settings = MoveX();
        settings.animation = static_cast<AnimationType>(type);
        settings.rectTransformValue = &fake;
        settings.graphicValue = &fake;
        settings.canvasGroupValue = &fake;
        settings.sliderValue = &fake;
        settings.skinnedMeshValue = &fake;
        // The end values differ from the fake's starting ones, so a tween that wrote nothing would
        // show up below.
        settings.vector2Value = {2, 2};
        settings.vector3Value = {0, 90, 0};
        settings.floatValue = 0.5f;
        settings.intValue = 1;
        settings.colorValue = engine::Color::red();
        auto tween = TweenAnimationBase::CreateTween(settings);
        ASSERT_TRUE(tween) << type;
        EXPECT_TRUE(tween->IsActive()) << EnumName(settings.animation);
        // Writes the end value without a frame and finishes the tween before the next type works
        // on the same target.
        tween->Complete();
    }
    EXPECT_EQ(fake.pos, (engine::Vector2{2, 2}));
    EXPECT_EQ(fake.size, (engine::Vector2{2, 2}));
    EXPECT_EQ(fake.piv, (engine::Vector2{2, 2}));
    // Green falls from white's 1 to red's 0 through the colour tween, while alpha takes the 0.5 of
    // floatValue through a fade.
    EXPECT_EQ(fake.col.g, 0.0f);
    EXPECT_EQ(fake.col.a, 0.5f);
    EXPECT_EQ(fake.groupAlpha, 0.5f);
    EXPECT_EQ(fake.slider, 0.5f);
    EXPECT_EQ(fake.weight, 0.5f);
    TweenSettings unknown = MoveX();
    // A value outside the handled types yields an empty pointer and an error in the log rather
    // than a tween.
    unknown.animation = static_cast<AnimationType>(99);
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_FALSE(TweenAnimationBase::CreateTween(unknown));
    EXPECT_TRUE(log.Has({"not implemented"}));
}

TEST_F(TweenComponentsTest, ASequenceNeedsTwoRecordsAndParallelRecordsStartTogether) {
    auto* sequence = holder->AddComponent<TweenSequence>();
    testsupport::LogCapture log(engine::LogLevel::Error);
    TweenAnimationBaseTestAccess::Behaviour(*sequence).playOnCreate = false;
    // A single record is too few: Play builds nothing and logs an error. The check matches the
    // message text, so rewording it in the component means changing it here too.
    TweenSequenceTestAccess::SetTweens(*sequence, {MoveX()});
    sequence->Play();
    EXPECT_FALSE(sequence->tween());
    EXPECT_TRUE(log.Has({"Sequence cann't contains less than 2 tweens!"}));

    TweenSettings scale = TweenAnimationBase::CreateNewSettings();
    scale.animation = AnimationType::Scale;
    scale.transformValue = target;
    scale.vector3Value = {3, 3, 3};
    scale.duration = 1.0f;
    // Makes the scale start together with the record before it. Run one after another, the three
    // records would take 3 s per loop instead of 2.
    scale.isParallel = true;
    TweenSequenceTestAccess::SetTweens(*sequence, {MoveX(), scale, MoveX(0.0f)});
    TweenSequenceTestAccess::SetLoopsCount(*sequence, 2);
    sequence->Play();
    // Halfway through the first second, x is 5 and the scale is midway between 1 and 3.
    Step(0.5f);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_NEAR(target->localScale().x, 2.0f, 1e-4f);
    // At 1.5 s the last record is halfway from 10 back to 0, so x is 5 again.
    Step(1.0f); // the third record runs after the first two
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    // Two loops of 2 s each.
    EXPECT_EQ(sequence->tween()->Duration(), 4.0f);
}

TEST_F(TweenComponentsTest, CopiesKeepEverythingButTheEvents) {
    auto* sequence = holder->AddComponent<TweenSequence>();
    TweenAnimationBaseTestAccess::Behaviour(*sequence).playOnCreate = false;
    sequence->AddNew(true); // nothing to copy: a fresh element
    // A reference to the vector itself, so it sees later additions. References to its elements may
    // dangle once AddNew grows it, which is why last and copy are not used past the next AddNew.
    std::vector<TweenSettings>& tweens = TweenSequenceTestAccess::Tweens(*sequence);
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_TRUE(tweens[0].isSequenceElement);
    EXPECT_EQ(tweens[0].ease, engine::Ease::Linear);
    TweenSettings& last = tweens[0];
    last.duration = 2.5f;
    // A curve unlike the default, so equality below shows that it was really copied.
    last.curve = engine::AnimationCurve({{0, 0, 1, 1}, {1, 2, 0, 0}});
    last.onStartEvent = std::make_shared<engine::Signal<>>();
    last.onCompleteEvent = std::make_shared<engine::Signal<>>();
    sequence->AddNew(true);
    const TweenSettings& copy = tweens[1];
    EXPECT_EQ(copy.duration, 2.5f);
    EXPECT_EQ(copy.curve, tweens[0].curve);
    EXPECT_FALSE(copy.onStartEvent);
    EXPECT_FALSE(copy.onCompleteEvent);
    // Passing false ignores the previous record, so the duration is the fresh 0 and not 2.5.
    sequence->AddNew(false);
    EXPECT_EQ(tweens[2].duration, 0.0f);
}

TEST_F(TweenComponentsTest, FreshSettingsAreLinearWhiteAndOneLoop) {
    const TweenSettings settings = TweenAnimationBase::CreateNewSettings();
    EXPECT_EQ(settings.ease, engine::Ease::Linear);
    EXPECT_EQ(settings.colorValue, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(settings.loopsCount, 1);
    EXPECT_EQ(settings.loopType, engine::LoopType::Restart);
    // The default curve is a straight line from 0 to 1, so it returns its input.
    EXPECT_NEAR(settings.curve.Evaluate(0.3f), 0.3f, 1e-5f);
    EXPECT_FALSE(settings.transformValue);
    // This component belongs to no game object, which is enough here because only its settings are
    // touched.
    TweenAnimation animation;
    TweenSettings longer = TweenAnimationBase::CreateNewSettings();
    longer.duration = 9.0f;
    TweenAnimationTestAccess::SetSettings(animation, longer);
    // Replaces the stored settings with fresh ones, taking the duration from 9 back to 0.
    animation.Reset();
    EXPECT_EQ(game::TweenAnimationTestAccess::Settings(animation).duration, 0.0f);
}

} // namespace
