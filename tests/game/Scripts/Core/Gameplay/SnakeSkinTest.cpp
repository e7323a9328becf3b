/*
 * Checks how body parts get, show, swap and reuse their skin models, and how the swallow wave
 * scales the parts. The skin tests spawn snakes through the fixture's spawner and step frames
 * until the stage lists are filled, because models arrive later than the request. They then
 * inspect the lists, the skin listener and the renderers. Parts and models are shared between
 * snakes, so several tests leave a part in a grown or hidden state on purpose and look for traces
 * of it after reuse. The shape tests feed hand-made hierarchies to the model component. The wave
 * tests drive the controller by hand, calling its queue update before its scaling update on each
 * frame.
 */
#include "SnakeFixture.h"
#include "game/support/SnakeBodyPartTestAccess.h"

#include "game/Scripts/Core/Gameplay/Body/SnakeWaveEffectController.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"
#include "game/support/SnakeSkinListenerTestAccess.h"

#include "engine/core/Random.h"
#include "support/AllocationCounter.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <optional>
#include <set>

using engine::GameObject;
using game::PlayerType;
using game::SnakeBodyPart;
using game::SnakeController;

namespace {

// A skin part shows exactly one stage: the given one active, the others inactive.
::testing::AssertionResult ShowsOnlyStage(const SnakeBodyPart& part, int stage) {
    // Requires three stage lists, so a part whose models have not arrived fails instead of passing
    // unseen. A list without entries is accepted, and tests that care about this check the list
    // sizes themselves.
    const auto& lists = part.EvolutionRenderers();
    if (lists.size() != 3) return ::testing::AssertionFailure() << lists.size() << " stage lists";
    for (int s = 0; s < 3; ++s) {
        for (const game::EvolutionRenderer& entry : lists[static_cast<std::size_t>(s)]) {
            GameObject* object = entry.visualObject.Get();
            // The entry refers to an object that may have been destroyed since the list was built;
            // a stale list shows up here rather than as a crash.
            if (!object) return ::testing::AssertionFailure() << "stage " << s << " has a dead entry";
            if (object->activeSelf() != (s == stage)) return ::testing::AssertionFailure() << "stage " << s << " active: " << object->activeSelf();
        }
    }
    return ::testing::AssertionSuccess();
}

// BodyModel("Moss") loads the plain MossBody model, not one of the variants.
const game::SnakeModelConfig* BodyModel(const char* skin) {
    return engine::AssetRegistry::Load<game::SnakeModelConfig>(std::string("Gameplay/Snake/Models/") + skin + "Body");
}

// Snakes whose parts come from a pool of two, so a new body reuses the parts an old one gave back.
class SkinTest : public snaketest::SnakeFixture {
protected:
    void Bind(engine::DiContainer&) override { spawnerConfig->middleBodyPartPoolSize = 2; }

    // Returns a snake that is already activated but whose models are usually still on their way.
    // Callers wait with StepUntil and ModelsArrived before they touch the stage lists.
    SnakeController* SpawnWith(const char* skin, PlayerType type = PlayerType::Bot, engine::Vector3 position = {}) {
        auto* config = engine::AssetRegistry::Load<game::SnakeSkinConfig>(std::string("Gameplay/Snake/Skins/") + skin);
        SnakeController* snake = spawner->SpawnSnake(type, position, "s", config, 0.0f, game::BotType::Light, 1);
        snake->Activate();
        return snake;
    }
    // The models come from the asset catalogue on a later frame.
    static bool ModelsArrived(const SnakeController* snake) {
        // One part with empty lists is enough for false. A snake without parts would count as
        // arrived.
        for (const SnakeBodyPart* part : snake->BodyParts()) {
            if (part->EvolutionRenderers().empty()) return false;
        }
        return true;
    }
};

TEST_F(SkinTest, EveryPartLoadsItsSlotOfTheSkinAndShowsStageZero) {
    SnakeController* snake = SpawnWith("Ember");
    // The new parts go between head and tail, which the snake has from the start, so two more give
    // the four slots listed below.
    snake->BodyController()->SpawnBodyParts(2);
    ASSERT_TRUE(StepUntil([&] { return ModelsArrived(snake); }, 5));
    const char* expected[] = {"Head", "Body", "Body", "Tail"};
    ASSERT_EQ(snake->BodyParts().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SnakeBodyPart* part = snake->BodyParts()[i];
        const GameObject* model = part->skinListeners.front()->CurrentModel();
        ASSERT_NE(model, nullptr);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It lets a body variant pass, as long as its name begins with EmberBody.
        EXPECT_EQ(model->name().rfind(std::string("Ember") + expected[i], 0), 0u) << model->name();
        EXPECT_TRUE(ShowsOnlyStage(*part, 0));
        for (const auto& list : part->EvolutionRenderers()) {
            ASSERT_EQ(list.size(), 1u);
            ASSERT_NE(list.front().skinnedMeshRenderer, nullptr);
            EXPECT_EQ(list.front().skinnedMeshRenderer->GetBlendShapeWeight(0), 0.0f);
        }
    }
    // A head's stage is its eyes with the skin one level below: both flash and hide with it.
    EXPECT_EQ(snake->BodyParts().front()->EvolutionRenderers()[0].front().renderers.size(), 2u);
}

TEST_F(SkinTest, APartFromThePoolShowsItsNewSnakesSkinAndStage) {
    SnakeController* first = SpawnWith("Moss");
    first->BodyController()->SpawnBodyParts(2);
    ASSERT_TRUE(StepUntil([&] { return ModelsArrived(first); }, 5));
    std::set<SnakeBodyPart*> used;
    for (SnakeBodyPart* part : first->BodyParts()) {
        // Leaves the parts at stage 2 with a growth of 60. If reuse failed to reset them, the
        // second snake would show that stage or that weight.
        part->SetEvolutionRenderer(2, 0.0f);
        part->SetEvolutionAmount(2, 60.0f);
        used.insert(part);
    }
    spawner->ReturnSnakeToPool(first);
    Step();

    SnakeController* second = SpawnWith("Ember");
    second->BodyController()->SpawnBodyParts(2);
    ASSERT_TRUE(StepUntil([&] { return ModelsArrived(second); }, 5));
    Step(); // the released Moss models are gone by now
    int reused = 0;
    // Skips head and tail, since only the middle parts come from the pool of two. Writing i + 1 <
    // size avoids the unsigned wraparound that size - 1 would give on an empty body.
    for (std::size_t i = 1; i + 1 < second->BodyParts().size(); ++i) {
        SnakeBodyPart* part = second->BodyParts()[i];
        if (used.count(part)) ++reused;
        EXPECT_EQ(part->skinListeners.front()->SourceSkin()->name(), "Ember");
        const GameObject* shownModel = part->skinListeners.front()->CurrentModel();
        ASSERT_NE(shownModel, nullptr);
        EXPECT_EQ(shownModel->name().rfind("EmberBody", 0), 0u) << shownModel->name(); // the body or its banded variant
        // The expected mesh and colour come from the config named like the model on show, so the
        // comparison also holds when a variant was drawn.
        const auto* ember = engine::AssetRegistry::Load<game::SnakeModelConfig>("Gameplay/Snake/Models/" + shownModel->name());
        // Models hang under the first child of the part's model transform. A second child there
        // would mean that the old skin's model is still attached beside the new one.
        EXPECT_EQ(part->model->GetChild(0)->childCount(), 1u) << "the old model was not released";
        EXPECT_TRUE(ShowsOnlyStage(*part, 0));
        const game::EvolutionRenderer& shown = part->EvolutionRenderers()[0].front();
        EXPECT_EQ(shown.skinnedMeshRenderer->mesh(), ember->StageMesh(0));
        EXPECT_EQ(shown.skinnedMeshRenderer->GetColor("_BaseColor"), ember->StageColor(0));
        // Stage 2 is inactive now, but its weight of 60 from the first life must be gone as well,
        // or it would appear when the snake evolves that far.
        EXPECT_EQ(part->EvolutionRenderers()[2].front().skinnedMeshRenderer->GetBlendShapeWeight(0), 0.0f);
    }
    EXPECT_EQ(reused, 2) << "the pool handed out other parts";
}

TEST_F(SkinTest, APartRespawnedWithTheSameSkinKeepsItsModelAndAnotherSkinOrAVariantLoadsAnew) {
    // The two random flags go to Initialize as its last argument and decide whether a variant may
    // be drawn, first for the Moss snake and then for the second owner. The kept flag says whether
    // the same model object must survive the change.
    struct Case {
        const char* name;
        const char* secondSkin;
        bool firstRandom;
        bool secondRandom;
        bool kept;
    };
    const Case cases[] = {
        {"same skin, plain model", "Moss", false, false, true},
        {"another skin", "Ember", false, false, false},
        {"same skin, a variant is drawn", "Moss", false, true, false},
        {"same skin, the variant shown gives way to the plain model", "Moss", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnakeController* snake = SpawnWith("Moss");
        snake->BodyController()->SpawnBodyParts(1);
        ASSERT_TRUE(StepUntil([&] { return ModelsArrived(snake); }, 5));
        SnakeBodyPart* part = snake->BodyParts()[1]; // a middle part: its slot has a random variant
        // The part may have received a variant when the body was spawned. Initializing it again
        // with a chosen flag gives each case a known starting model.
        part->Initialize(snake, 0, c.firstRandom);
        ASSERT_TRUE(StepUntil([&] { return !part->EvolutionRenderers().empty(); }, 5));
        // Stage 2 differs from the stage 1 asked for below, so a kept model has to be switched
        // over to pass.
        part->SetEvolutionRenderer(2, 0.0f);
        // In the cases where the model is replaced, this pointer is compared but never followed,
        // because its object may be gone by then.
        const GameObject* before = part->skinListeners.front()->CurrentModel();
        ASSERT_NE(before, nullptr);

        // The part goes to another snake, as the pool hands it out again.
        SnakeController* other = SpawnWith(c.secondSkin);
        // The second argument is the stage to show: the checks below expect stage 1 for kept and
        // new models alike.
        part->Initialize(other, 1, c.secondRandom);
        if (c.kept) {
            // Shown again at once, at the new stage, with nothing loaded.
            EXPECT_EQ(part->skinListeners.front()->CurrentModel(), before);
            EXPECT_FALSE(part->skinListeners.front()->IsLoading());
            EXPECT_TRUE(ShowsOnlyStage(*part, 1));
        } else {
            ASSERT_TRUE(StepUntil([&] { return !part->EvolutionRenderers().empty(); }, 5));
            Step();
            EXPECT_NE(part->skinListeners.front()->CurrentModel(), before);
            EXPECT_EQ(part->model->GetChild(0)->childCount(), 1u) << "the old model was not released";
            EXPECT_TRUE(ShowsOnlyStage(*part, 1));
        }
        // The part still stands in the first snake's body list although it was bound to the other
        // one. Binding it back before both snakes are returned keeps owner and list in agreement
        // for the next case.
        part->Initialize(snake, 0, false);
        spawner->ReturnSnakeToPool(other);
        spawner->ReturnSnakeToPool(snake);
        Step();
    }
}

// Whether every renderer of every stage of the part is switched on (or every one off).
::testing::AssertionResult RenderersAre(const SnakeBodyPart& part, bool enabled) {
    // Passes for a part without lists, whichever state is asked for, so it is used after
    // ShowsOnlyStage has shown that the lists exist.
    for (const auto& list : part.EvolutionRenderers()) {
        for (const game::EvolutionRenderer& entry : list) {
            for (const engine::MeshRenderer* renderer : entry.renderers) {
                if (renderer->enabled() != enabled) return ::testing::AssertionFailure() << renderer->gameObject()->name() << " enabled: " << renderer->enabled();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SkinTest, APartGivenAnotherSkinShowsAKeptModelOfItAtOnceAtItsStageAndVisibility) {
    // The visibility at release and at reuse are opposites in both cases. A model that simply kept
    // the renderer state it was put away with would therefore fail.
    struct Case {
        const char* name;
        bool hiddenWhenReleased;
        bool hiddenWhenShown;
    };
    const Case cases[] = {
        {"hidden off screen, shown on screen", true, false},
        {"shown on screen, shown off screen", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Far apart, so that neither eats the other while the models arrive.
        SnakeController* ember = SpawnWith("Ember", PlayerType::Bot, {-40.0f, 0.0f, 0.0f});
        SnakeController* moss = SpawnWith("Moss", PlayerType::Bot, {40.0f, 0.0f, 0.0f});
        ember->BodyController()->SpawnBodyParts(1);
        moss->BodyController()->SpawnBodyParts(1);
        ASSERT_TRUE(StepUntil([&] { return ModelsArrived(ember) && ModelsArrived(moss); }, 5));

        // The Ember part turns Moss: its model, grown into stage 2, waits as a spare.
        SnakeBodyPart* donor = ember->BodyParts()[1];
        // The model is put away at stage 2 with a weight of 60, while the receiver asks for stage
        // 1 and weight 0. Both leftovers must be cleared on reuse.
        donor->SetEvolutionRenderer(2, 0.0f);
        donor->SetEvolutionAmount(2, 60.0f);
        donor->SetModelVisibility(!c.hiddenWhenReleased);
        // A reference that can be asked whether its object is still alive, so the test can tell a
        // model that was set aside from one that was destroyed.
        const engine::Ref<GameObject> kept(donor->skinListeners.front()->CurrentModel());
        // Changing to Moss releases the Ember model. Waiting for the Moss lists afterwards makes
        // sure that the donor has finished its own change.
        donor->Initialize(moss, 0, false);
        ASSERT_TRUE(StepUntil([&] { return !donor->EvolutionRenderers().empty(); }, 5));

        // A Moss part turns Ember and gets that model before Initialize returns.
        SnakeBodyPart* receiver = moss->BodyParts()[1];
        // Visibility is set before the skin change: the model that comes in must take it from the
        // part, not from its own past.
        receiver->SetModelVisibility(!c.hiddenWhenShown);
        receiver->Initialize(ember, 1, false);
        game::SnakeSkinListener* listener = receiver->skinListeners.front();
        // Checked with no step in between. Had the listener asked for a load, it would still be
        // loading here.
        EXPECT_FALSE(listener->IsLoading());
        ASSERT_TRUE(kept.IsAlive());
        EXPECT_EQ(listener->CurrentModel(), kept.Get());
        // The spare has to move from wherever it waited to the receiver's own parent transform, or
        // it would not follow that part.
        EXPECT_EQ(kept->transform()->parent(), listener->_parent);
        EXPECT_EQ(receiver->model->GetChild(0)->childCount(), 1u) << "the Moss model was not moved out";
        EXPECT_TRUE(ShowsOnlyStage(*receiver, 1));
        for (const auto& list : receiver->EvolutionRenderers()) {
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(list.front().skinnedMeshRenderer->GetBlendShapeWeight(0), 0.0f);
        }
        EXPECT_TRUE(RenderersAre(*receiver, !c.hiddenWhenShown));

        // The part goes back to the pool with its snake, so its visibility is restored first and
        // the next case does not inherit a hidden part.
        receiver->SetModelVisibility(true);
        spawner->ReturnSnakeToPool(moss);
        spawner->ReturnSnakeToPool(ember);
        Step();
    }
}

TEST_F(SkinTest, AStageSetBeforeTheModelsArriveIsShownWhenTheyDo) {
    SnakeController* snake = SpawnWith("Plum");
    SnakeBodyPart* tail = snake->BodyParts().back();
    tail->SetEvolutionRenderer(1, 0.0f); // no stage lists yet: only noted
    EXPECT_EQ(tail->CurrentEvolutionIndex(), 1);
    ASSERT_TRUE(StepUntil([&] { return ModelsArrived(snake); }, 5));
    EXPECT_TRUE(ShowsOnlyStage(*tail, 1));
    tail->SetEvolutionRenderer(7, 0.0f); // outside the lists: the visuals stay
    EXPECT_TRUE(ShowsOnlyStage(*tail, 1));
    // Growth belongs to a single stage: setting it on stage 1 must leave stage 0 at zero.
    tail->SetEvolutionAmount(1, 40.0f);
    EXPECT_EQ(tail->EvolutionRenderers()[1].front().skinnedMeshRenderer->GetBlendShapeWeight(0), 40.0f);
    EXPECT_EQ(tail->EvolutionRenderers()[0].front().skinnedMeshRenderer->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(SkinTest, TheHitFlashReachesTheHitColourInATenthOfASecondAndComesBack) {
    SnakeController* snake = SpawnWith("Moss");
    ASSERT_TRUE(StepUntil([&] { return ModelsArrived(snake); }, 5));
    SnakeBodyPart* tail = snake->BodyParts().back();
    engine::MeshRenderer* shown = tail->EvolutionRenderers()[0].front().renderers.front();
    const engine::Color original = shown->GetColor("_BaseColor");
    snake->BodyController()->OnHitWithProjectile();
    // Halfway through a 0.1 s move, an out-quad curve has covered 1 - (1 - 0.5)^2 = 0.75 of the
    // way, which is the value at 0.05 s. The way back retraces the same curve, so at 0.15 s the
    // share is 0.75 again; a fresh out-quad move back would give 0.25.
    struct Sample {
        int frames;
        float towardsHit; // share of the way from the original colour to the hit colour
    };
    // Frames of 0.025 s: the tween (out-quad) starts on the first, peaks at 0.1 s and is back at 0.2 s.
    for (const Sample& sample : {Sample{2, 0.75f}, Sample{2, 1.0f}, Sample{2, 0.75f}, Sample{2, 0.0f}}) {
        for (int i = 0; i < sample.frames; ++i) engine::Engine::Step(0.025f);
        const engine::Color now = shown->GetColor("_BaseColor");
        // Interpolates the green channel alone. With a green of 0.6 and a hit green of 0.2, for
        // example, a share of 0.75 gives 0.6 - 0.4 * 0.75 = 0.3.
        const float expected = original.g + (tail->hitColor.g - original.g) * sample.towardsHit;
        EXPECT_NEAR(now.g, expected, 0.06f) << sample.frames;
    }
    // Exact, unlike the samples above: a small remainder left after each hit could add up over
    // many hits.
    EXPECT_EQ(shown->GetColor("_BaseColor"), original);
}

TEST_F(SkinTest, LegsKeepTheGaitDrawnTheFirstTimeTheyGoOn) {
    SnakeController* snake = SpawnWith("Moss");
    snake->BodyController()->SpawnBodyParts(1);
    SnakeBodyPart* part = snake->BodyParts()[1];
    ASSERT_NE(game::SnakeBodyPartTestAccess::LegsEvolution(*part), nullptr);
    EXPECT_FALSE(game::SnakeBodyPartTestAccess::LegsEvolution(*part)->activeSelf());
    part->SetLegsEvolution(true);
    // The gait is an integer parameter of the legs' animator, so it can be read back without
    // knowing how it was drawn.
    const int gait = game::SnakeBodyPartTestAccess::LegsAnimator(*part)->GetInteger(SnakeBodyPart::LegsTypeIdParameter);
    EXPECT_TRUE(gait == 1 || gait == 2) << gait;
    EXPECT_TRUE(game::SnakeBodyPartTestAccess::LegsEvolution(*part)->activeSelf());
    EXPECT_EQ(game::SnakeBodyPartTestAccess::LegsAnimator(*part)->speed, 1.0f);
    part->SetLegsEvolution(false);
    EXPECT_FALSE(game::SnakeBodyPartTestAccess::LegsEvolution(*part)->activeSelf());
    // Besides hiding the object, switching the legs off also stops their animator.
    EXPECT_EQ(game::SnakeBodyPartTestAccess::LegsAnimator(*part)->speed, 0.0f);
    // Whatever the random numbers do now, the part keeps its gait.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Eight different seeds make a redraw visible: with two gaits to choose from, a fresh draw
        // on each call would hardly give the same one eight times. The legs are also switched on
        // repeatedly without going off in between.
        engine::Random::InitState(seed);
        part->SetLegsEvolution(true);
        EXPECT_EQ(game::SnakeBodyPartTestAccess::LegsAnimator(*part)->GetInteger(SnakeBodyPart::LegsTypeIdParameter), gait);
    }
}

TEST_F(SkinTest, AModelArrivingAfterItsParentWasDestroyedIsReleased) {
    testsupport::LogCapture errors(engine::LogLevel::Error);
    GameObject* holder = GameObject::Create("Holder");
    auto* listener = holder->AddComponent<game::SnakeSkinListener>();
    // The parent is a separate child of the holder, so destroying it later takes away the place
    // for the model while the listener stays alive.
    game::SnakeSkinListenerTestAccess::SetParent(*listener, GameObject::Create("Parent", holder->transform())->transform());
    listener->Initialize(false);
    listener->ManuallySetSkin(engine::AssetRegistry::Load<game::SnakeSkinConfig>("Gameplay/Snake/Skins/Ember"));
    EXPECT_TRUE(listener->IsLoading());
    // Destroyed while the load is under way. The listener must notice this on arrival, end its
    // loading state and drop the model.
    GameObject::Destroy(listener->_parent->gameObject());
    Step(3);
    EXPECT_FALSE(listener->IsLoading()) << "the next skin could never load";
    EXPECT_EQ(listener->CurrentModel(), nullptr);
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

// A warm level: parts from a pool that models were already made for.
class WarmSkinTest : public SkinTest {
protected:
    // A round needs four middle parts at once, three for Moss and one for Ember, and the pool
    // holds five.
    void Bind(engine::DiContainer&) override { spawnerConfig->middleBodyPartPoolSize = 5; }

    // A Moss snake that grows by three parts, one of which turns Ember and back; with `counted`
    // the growth, the skin changes and the frames after them must allocate nothing.
    void PlayARound(SnakeController* ember, bool counted) {
        // Spawning and its first frames come before the counter starts, so a new snake may
        // allocate; growing and changing skin may not.
        SnakeController* moss = SpawnWith("Moss", PlayerType::Bot, {40.0f, 0.0f, 0.0f});
        Step(5);
        // An optional lets the counter begin in the middle of the function, and only in the
        // counted round.
        std::optional<testsupport::AllocationCounter> counter;
        if (counted) counter.emplace();
        moss->BodyController()->SpawnBodyParts(3);
        Step(3);
        // Index 2 is the middle one of the three new parts, which take the places 1 to 3 behind
        // the head.
        SnakeBodyPart* part = moss->BodyParts()[2];
        part->Initialize(ember, 0, false);
        Step(3);
        part->Initialize(moss, 0, false);
        Step(3);
        // The count is read and the counter removed before the checks below, since these may
        // allocate themselves. Uncounted rounds report 0 and pass the next line trivially.
        const std::size_t allocations = counter ? counter->Count() : 0;
        counter.reset();
        EXPECT_EQ(allocations, 0u) << "allocations while the snake grew and a part changed skin";
        ASSERT_TRUE(StepUntil([&] { return ModelsArrived(moss) && !part->skinListeners.front()->IsLoading(); }, 5));
        EXPECT_EQ(part->skinListeners.front()->SourceSkin()->name(), "Moss");
        // Giving the snake back returns its parts to the pool, which is what lets the next round
        // find them warm.
        spawner->ReturnSnakeToPool(moss);
        Step();
    }
};

TEST_F(WarmSkinTest, GrowingAndChangingAPartsSkinAllocateNothingOnceTheModelsWereMade) {
    // This snake stays alive through the three rounds as the owner of the other skin, 80 units
    // away from the Moss snake.
    SnakeController* ember = SpawnWith("Ember", PlayerType::Bot, {-40.0f, 0.0f, 0.0f});
    ember->BodyController()->SpawnBodyParts(1);
    ASSERT_TRUE(StepUntil([&] { return ModelsArrived(ember); }, 5));
    // Two rounds make every model and list the level needs; the third reuses them.
    for (int round = 0; round < 2; ++round) PlayARound(ember, false);
    PlayARound(ember, true);
}

// Hand-made models for the container search.
class ModelShapeTest : public testsupport::EngineFixture {
protected:
    static GameObject* Child(const char* name, GameObject* parent, bool skinned) {
        GameObject* child = GameObject::Create(name, parent->transform());
        if (skinned) child->AddComponent<engine::SkinnedMeshRenderer>();
        return child;
    }
};

// The container is found, since Holder has three children, but each of these has two children of
// its own and so does not count as a stage. The result is an empty list, not a partly filled one.
TEST_F(ModelShapeTest, ContainerChildrenWithTwoChildrenEachGiveNoStages) {
    GameObject* root = GameObject::Create("Model");
    GameObject* holder = Child("Holder", root, false);
    for (const char* name : {"A", "B", "C"}) {
        GameObject* stage = Child(name, holder, true);
        Child("x", stage, false);
        Child("y", stage, false);
    }
    auto* model = root->AddComponent<game::SnakeBodyPartModel>();
    // Called after the children exist, because the component reads the hierarchy at this point.
    model->Initialize();
    EXPECT_EQ(model->GetContainer(), holder->transform());
    EXPECT_TRUE(model->EvolutionRenderers().empty());
}

TEST_F(ModelShapeTest, AOneChildStageWithoutASkinIsLoggedAndKept) {
    testsupport::LogCapture errors(engine::LogLevel::Error);
    GameObject* root = GameObject::Create("Odd");
    for (const char* name : {"A", "B", "C"}) {
        GameObject* stage = Child(name, root, false);
        stage->AddComponent<engine::MeshRenderer>();
        // Gives each stage the single child that makes it count as one. The child has no renderer,
        // so the search for a skinned mesh comes up empty.
        Child("plain", stage, false);
    }
    auto* model = root->AddComponent<game::SnakeBodyPartModel>();
    model->Initialize();
    ASSERT_EQ(model->EvolutionRenderers().size(), 3u);
    EXPECT_EQ(model->EvolutionRenderers()[0].skinnedMeshRenderer, nullptr);
    // The plain mesh renderer on the stage object is still collected, so such a stage can be shown
    // and hidden like the others.
    EXPECT_EQ(model->EvolutionRenderers()[0].renderers.size(), 1u);
    EXPECT_TRUE(errors.Has({"[SnakeBodyPartModel] Initialize: resultSkinnedMeshRenderer is null on Odd"}));
    // The missing skin does not stop the initial switching: stage 0 is active and stage 2 is not.
    EXPECT_TRUE(model->EvolutionRenderers()[0].visualObject.Get()->activeSelf());
    EXPECT_FALSE(model->EvolutionRenderers()[2].visualObject.Get()->activeSelf());
}

TEST_F(ModelShapeTest, StageMeshesGrowTheirRidgesAndWidenByBlendShapeZero) {
    const game::SnakeModelConfig* moss = BodyModel("Moss");
    float previous = 0.0f;
    for (int stage = 0; stage < 3; ++stage) {
        const std::shared_ptr<engine::Mesh>& mesh = moss->StageMesh(stage);
        EXPECT_EQ(mesh, moss->StageMesh(stage)) << "instances must share the stage mesh";
        ASSERT_EQ(mesh->blendShapeCount(), 1);
        // The extent is half the width. As previous starts at 0, the first stage must have some
        // width, and each later one must be wider than the one before.
        const float width = mesh->bounds().extents.x;
        EXPECT_GT(width, previous);
        previous = width;
        float widest = 0.0f;
        for (const engine::Vector3& delta : mesh->blendShapes()[0].deltaPositions) widest = std::max(widest, delta.Magnitude());
        // The largest vertex shift should be the stage's radius times the growth factor. The
        // radius rises by 5 percent per stage, so stage 2 expects radius * 1.1 * growth.
        EXPECT_NEAR(widest, moss->radius * (1.0f + 0.05f * static_cast<float>(stage)) * moss->growth, 0.02f);
    }
}

// The swallow wave with the default settings, on bodies of plain parts.
class WaveTest : public testsupport::EngineFixture {
protected:
    // Builds twelve bare parts without snake or skin. Each gets its own model transform, because
    // that is what the wave scales and what the tests measure.
    void SetUp() override {
        EngineFixture::SetUp();
        for (int i = 0; i < 12; ++i) {
            GameObject* object = GameObject::Create("Part");
            auto* part = object->AddComponent<SnakeBodyPart>();
            part->model = GameObject::Create("Model", object->transform())->transform();
            parts.push_back(part);
        }
    }
    // Takes the first n parts; n must not exceed the twelve that SetUp made.
    std::vector<SnakeBodyPart*> Body(int n) const { return {parts.begin(), parts.begin() + n}; }
    // Runs the wave for `seconds` in steps of 0.02 s, recording the widest scale each part reached.
    std::vector<float> Run(game::SnakeWaveEffectController& wave, const std::vector<SnakeBodyPart*>& body, float seconds) {
        // Starts from the unscaled width of 1 and keeps the maximum, so a bulge still counts after
        // the part has shrunk back.
        std::vector<float> widest(body.size(), 1.0f);
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            engine::Engine::Step(0.02f);
            // The queue is updated first, so a wave that starts on this frame is already in the
            // list when the scaling runs.
            wave.UpdateQueue();
            wave.UpdateFoodScalingEffect(body, 0.02f);
            for (std::size_t i = 0; i < body.size(); ++i) widest[i] = std::max(widest[i], body[i]->model->localScale().x);
        }
        return widest;
    }
    std::vector<SnakeBodyPart*> parts;
    game::SnakeWaveEffectSettings settings;
};

TEST_F(WaveTest, WidensOnlyTheMiddlePartsByAtMostAQuarter) {
    game::SnakeWaveEffectController wave(settings);
    Step(200); // past the first spacing
    const std::vector<SnakeBodyPart*> body = Body(10);
    wave.TriggerFoodEatenEffect(10);
    const std::vector<float> widest = Run(wave, body, 9.5f); // the bulge runs on past the tail until its end
    // Head and tail are compared exactly: they must never be scaled, not even slightly.
    EXPECT_EQ(widest.front(), 1.0f);
    EXPECT_EQ(widest.back(), 1.0f);
    for (std::size_t i = 1; i + 1 < body.size(); ++i) {
        EXPECT_GT(widest[i], 1.15f) << i;
        // The small margin covers float rounding at the peak of 1.25.
        EXPECT_LE(widest[i], 1.25f + 1e-5f) << i;
        EXPECT_EQ(body[i]->model->localScale().z, 1.0f) << "the wave never lengthens a part";
    }
    // A finished wave must leave the list, or it would go on being updated for the rest of the
    // snake's life.
    EXPECT_TRUE(wave.TravelingFoodItems().empty());
}

// Queueing and visible change are separate expectations because they have different limits. A body
// of two is queued, yet it has no part between head and tail that could widen.
struct QueueCase {
    const char* name;
    int parts;
    bool queued;
    bool changesParts;
};

class WaveQueueTest : public WaveTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(WaveQueueTest, IsQueuedAboveOnePartAndChangesPartsFromThree) {
    const QueueCase& c = GetParam();
    game::SnakeWaveEffectController wave(settings);
    Step(200);
    wave.TriggerFoodEatenEffect(c.parts);
    EXPECT_EQ(wave.QueuedCount(), c.queued ? 1u : 0u);
    const std::vector<float> widest = Run(wave, Body(c.parts), 4.0f);
    // An exact comparison works here because a part the wave leaves alone keeps the 1 it began
    // with.
    const bool changed = std::any_of(widest.begin(), widest.end(), [](float w) { return w != 1.0f; });
    EXPECT_EQ(changed, c.changesParts);
}

INSTANTIATE_TEST_SUITE_P(Bodies, WaveQueueTest,
                         ::testing::Values(QueueCase{"one_part", 1, false, false}, QueueCase{"two_parts", 2, true, false},
                                           QueueCase{"three_parts", 3, true, true}, QueueCase{"eight_parts", 8, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaveTest, StartsAtMostOnceEvery3Point1SecondsAndHoldsTenRequests) {
    game::SnakeWaveEffectController wave(settings);
    EXPECT_FLOAT_EQ(wave.LastWaveDelay(), 3.1f);
    Step(200);
    // Eleven requests with no queue update in between, so none can start and make room.
    for (int i = 0; i < 11; ++i) wave.TriggerFoodEatenEffect(8);
    EXPECT_EQ(wave.QueuedCount(), 10u) << "the eleventh request is ignored";
    const std::vector<SnakeBodyPart*> body = Body(8);
    std::vector<double> starts;
    std::size_t queued = wave.QueuedCount();
    for (int frame = 0; frame < 500; ++frame) { // 10 s
        engine::Engine::Step(0.02f);
        wave.UpdateQueue();
        // Nothing is added during this loop, so a change in the count means that a wave has left
        // the queue and started.
        if (wave.QueuedCount() != queued) starts.push_back(engine::Time::time());
        queued = wave.QueuedCount();
    }
    // Starts fall at about 0, 3.1, 6.2 and 9.3 s; the fifth would come at 12.4 s, after the 10 s
    // have run out.
    ASSERT_EQ(starts.size(), 4u); // at once, then every 3.1 s
    // Waves can start only on a frame, so a gap may be off by one frame of 0.02 s, with a little
    // added for rounding.
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 3.1, 0.021);
}

TEST_F(WaveTest, WavesStartInTheOrderAskedAcrossAFullQueueAndAStartedOverWaveAllocatesNothing) {
    game::SnakeWaveEffectController wave(settings);
    Step(200);
    // Fill the ten slots, let three start, then ask for three more: the queue wraps around.
    for (int parts = 3; parts < 13; ++parts) wave.TriggerFoodEatenEffect(parts);
    std::vector<int> started;
    // Room for the 13 starts recorded below. As clear() keeps the capacity, the later push_back
    // calls do not allocate while the counter is running.
    started.reserve(16);
    const std::vector<SnakeBodyPart*> body = Body(12);
    // The count is the total in started, not the number of further starts. The limit of 5000
    // frames is 100 s, well above the roughly 31 s that ten more waves need, and keeps a wave that
    // never starts from hanging the test.
    auto stepUntilStarted = [&](std::size_t count) {
        for (int frame = 0; frame < 5000 && started.size() < count; ++frame) {
            engine::Engine::Step(0.02f);
            // The size is compared around UpdateQueue alone, since the scaling update may remove
            // finished waves and hide a start. The requested part count serves as the wave's
            // label.
            const std::size_t before = wave.TravelingFoodItems().size();
            wave.UpdateQueue();
            if (wave.TravelingFoodItems().size() > before) started.push_back(wave.TravelingFoodItems().back().InitialBodyPartsCount);
            wave.UpdateFoodScalingEffect(body, 0.02f);
        }
    };
    stepUntilStarted(3);
    for (int parts = 20; parts < 23; ++parts) wave.TriggerFoodEatenEffect(parts);
    // Three of the ten have left and three were added, so the queue is full again, now with its
    // newest entries behind the older seven.
    EXPECT_EQ(wave.QueuedCount(), 10u);
    stepUntilStarted(13);
    EXPECT_EQ(started, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22}));

    // A new life: nothing waits or travels, and a full round of waves allocates nothing.
    wave.Reset(settings);
    EXPECT_EQ(wave.QueuedCount(), 0u);
    EXPECT_TRUE(wave.TravelingFoodItems().empty());
    started.clear();
    // Counts from here on, after thirteen waves have already run on this controller, so Reset must
    // have kept the storage they needed.
    testsupport::AllocationCounter counter;
    for (int parts = 3; parts < 13; ++parts) wave.TriggerFoodEatenEffect(parts);
    stepUntilStarted(4);
    EXPECT_EQ(counter.Count(), 0u);
}

} // namespace
