/*
 * Drives the duel's snakes without the boss scene or its manager: they are built from the
 * template, laid out by Initialize, set off with StartMoving and stepped frame by frame. MakeSnake
 * does the set-up, and several tests run a table of cases over it. A part leaves bodyParts at the
 * moment it is lost while its object shrinks for a while longer, so the list tells how the fight
 * stands and object references tell what is still alive. Destroyed snakes go with the next frame,
 * hence the Step after the Destroy calls that end a case.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Boss/BossFightBodyPart.h"
#include "game/Scripts/Core/Boss/BossFightHead.h"
#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Boss/BossSetup.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"

#include <string>
#include <tuple>
#include <vector>

using namespace game;

namespace {

class BossFightSnakeTest : public testsupport::EngineFixture {
protected:
    // A snake from the duel's template at `position`, turned by `yaw` degrees, laid out.
    static BossFightSnake* MakeSnake(const engine::Vector3& position, float yaw, int nutrition, int pieces, float scale = 1.0f,
                                     SnakeSkinConfig* skin = nullptr, int evolutionIndex = 0, int randomPartFrequency = 4) {
        engine::GameObject* object = engine::Prefab::Instantiate(BossTemplates::SnakeTemplate);
        auto* snake = object->GetComponent<BossFightSnake>();
        // Position, rotation and frequency come before Initialize, which builds the row from them:
        // the head ends up at this position and the snake's own object one part length behind it.
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        snake->randomPartFrequency = randomPartFrequency;
        snake->Initialize(skin, nutrition, pieces, scale, evolutionIndex);
        return snake;
    }

    static SnakeSkinConfig* Skin(const char* name) {
        return engine::AssetRegistry::Load<SnakeSkinConfig>(std::string("Gameplay/Snake/Skins/") + name);
    }

    // Models arrive some frames after Initialize, so a part without evolution renderers is still
    // waiting for its model. The answer is also true for a snake that has no parts left.
    static bool ModelsLoaded(const BossFightSnake& snake) {
        for (const BossFightBodyPart* part : snake.bodyParts) {
            if (part->GetEvolutionRenderers().empty()) return false;
        }
        return true;
    }

    // Compares by distance, so the tolerance covers the three axes together. Both points are
    // printed because the distance alone would not tell which axis is off.
    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, const std::string& what) {
        EXPECT_LT(engine::Vector3::Distance(actual, expected), 1e-3f)
            << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y << ", "
            << expected.z << ")";
    }
};

struct LayoutCase {
    int pieces;
    float scale;
    float yaw;
};

TEST_F(BossFightSnakeTest, LaysOutHeadMiddlePartsAndTailBehindEachOtherByTheirLength) {
    // The part box is one unit long before scale.
    const std::vector<LayoutCase> cases = {{0, 1.0f, 0.0f}, {3, 1.0f, 0.0f}, {5, 2.0f, 180.0f}, {2, 0.5f, 90.0f}};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE("pieces " + std::to_string(c.pieces) + " scale " + std::to_string(c.scale) + " yaw " + std::to_string(c.yaw));
        const engine::Vector3 origin{3.0f, 0.0f, -4.0f};
        BossFightSnake* snake = MakeSnake(origin, c.yaw, 10, c.pieces, c.scale);
        const engine::Vector3 forward = engine::Quaternion::Euler(0.0f, c.yaw, 0.0f) * engine::Vector3::forward();
        ASSERT_EQ(snake->bodyParts.size(), static_cast<std::size_t>(c.pieces + 2));
        EXPECT_EQ(snake->bodyParts.front(), snake->Head());
        EXPECT_EQ(snake->bodyParts.back()->gameObject()->name(), "BossTail");
        for (std::size_t i = 0; i < snake->bodyParts.size(); ++i) {
            BossFightBodyPart* part = snake->bodyParts[i];
            EXPECT_FLOAT_EQ(part->Length(), c.scale);
            EXPECT_FLOAT_EQ(part->transform()->localScale().x, c.scale);
            EXPECT_EQ(part->Owner(), snake);
            // In the third row scale 2 and yaw 180 make forward (0, 0, -1), so part i lies at z -4
            // + 2i: the head at -4, the tail, which is the seventh part, at 8.
            ExpectNear(part->transform()->position(), origin - forward * (c.scale * static_cast<float>(i)), "part " + std::to_string(i));
            ExpectNear(part->transform()->forward(), forward, "facing of part " + std::to_string(i));
        }
        // The row moves with the snake's object, which sits right behind the head.
        ExpectNear(snake->transform()->position(), origin - forward * c.scale, "snake");
        // The target to follow is the head's centre, not the snake's own object a part length
        // behind.
        EXPECT_EQ(snake->FollowingTarget(), snake->Head()->Center());
        EXPECT_FLOAT_EQ(snake->Scale(), c.scale);
        engine::GameObject::Destroy(snake->gameObject());
        Step();
    }
}

TEST_F(BossFightSnakeTest, EveryPartWhosePlaceIsAMultipleOfTheFrequencyUsesARandomVariant) {
    struct Case {
        int frequency;
        std::vector<int> randomPlaces; // head = 1
    };
    // The snake has 12 places, 10 pieces plus head and tail, and both ends take part: frequency 4
    // reaches the tail at place 12, frequency 1 the head as well. Frequency 0 means no variants at
    // all, and 13 lies beyond the last place.
    const std::vector<Case> cases = {{4, {4, 8, 12}}, {3, {3, 6, 9, 12}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {0, {}}, {13, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("frequency " + std::to_string(c.frequency));
        BossFightSnake* snake = MakeSnake({}, 0.0f, 10, 10, 1.0f, nullptr, 0, c.frequency);
        std::vector<int> places;
        for (std::size_t i = 0; i < snake->bodyParts.size(); ++i) {
            // Places count from 1, so index 3 is place 4.
            if (snake->bodyParts[i]->IsRandomPart()) places.push_back(static_cast<int>(i) + 1);
        }
        EXPECT_EQ(places, c.randomPlaces);
        engine::GameObject::Destroy(snake->gameObject());
        Step();
    }
}

TEST_F(BossFightSnakeTest, TheHeadLabelShowsTheScore) {
    BossFightSnake* snake = MakeSnake({}, 0.0f, 42, 1);
    ASSERT_NE(snake->Head()->nutritionText, nullptr);
    // No frame has been stepped since the snake was made, so the label has to be filled during the
    // set-up itself.
    EXPECT_EQ(snake->Head()->nutritionText->text(), "Lv 42");
}

TEST_F(BossFightSnakeTest, TheModelShowsTheBodyStageOnlyWhenItHasThatStage) {
    struct Case {
        // Stages count from 0. The indices 3 and -1 name no stage of a model with three, so its
        // first stage stays shown.
        int evolutionIndex;
        std::vector<bool> stagesActive;
    };
    // The generated models come with three stages, the first one shown.
    const std::vector<Case> cases = {{0, {true, false, false}}, {2, {false, false, true}}, {1, {false, true, false}},
                                     {3, {true, false, false}}, {-1, {true, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.evolutionIndex));
        BossFightSnake* snake = MakeSnake({}, 0.0f, 10, 2, 1.0f, Skin("Player"), c.evolutionIndex);
        // The stages can be checked only on loaded models; before that the list of renderers is
        // empty.
        ASSERT_TRUE(StepUntil([snake] { return ModelsLoaded(*snake); }, 60));
        for (const BossFightBodyPart* part : snake->bodyParts) {
            const auto& stages = part->GetEvolutionRenderers();
            // Fatal, because the loop below uses the model's stage number as an index into the
            // expected flags.
            ASSERT_EQ(stages.size(), c.stagesActive.size());
            for (std::size_t i = 0; i < stages.size(); ++i) {
                EXPECT_EQ(stages[i].visualObject.Get()->activeSelf(), c.stagesActive[i]) << part->gameObject()->name() << " stage " << i;
            }
        }
        engine::GameObject::Destroy(snake->gameObject());
        Step();
    }
}

// Two snakes head-on; whoever has the lower score loses its head at the first contact and then
// every other part, one by one, to the winner's head.
TEST_F(BossFightSnakeTest, TheHigherScoreEatsTheOtherSnakePartByPart) {
    enum class Loser { First, Second, None };
    struct Case {
        int firstNutrition;
        int secondNutrition;
        Loser loser;
    };
    // A lead of one point decides as fully as a lead of five, and the swapped pair shows that the
    // snake built first has no advantage.
    const std::vector<Case> cases = {{10, 5, Loser::Second}, {5, 10, Loser::First}, {301, 300, Loser::Second}, {7, 7, Loser::None}};
    constexpr int PIECES = 4;
    // Four pieces plus head and tail make six, the number of chomps and sounds expected from a
    // finished fight.
    constexpr std::size_t PARTS = PIECES + 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstNutrition) + " vs " + std::to_string(c.secondNutrition));
        // Both snakes point to this event, so it has to outlive them: they are destroyed and
        // stepped away before the case ends.
        PlaySoundEvent sounds;
        int eatenSounds = 0;
        sounds.Subscribe([&eatenSounds](const SoundPlaybackData& request) {
            if (request.soundClipType == SoundClipType::Eat_Enemy) ++eatenSounds;
        });
        // The heads start 12 apart on the z axis, each facing the other.
        BossFightSnake* first = MakeSnake({0.0f, 0.0f, -6.0f}, 0.0f, c.firstNutrition, PIECES, 1.0f, Skin("Player"));
        BossFightSnake* second = MakeSnake({0.0f, 0.0f, 6.0f}, 180.0f, c.secondNutrition, PIECES, 1.0f, Skin("Ember"));
        // The animator comes with the head's model, so it is fetched only after the models are in.
        ASSERT_TRUE(StepUntil([&] { return ModelsLoaded(*first) && ModelsLoaded(*second); }, 60));
        ASSERT_NE(first->Head()->Animator(), nullptr);
        ASSERT_NE(second->Head()->Animator(), nullptr);
        SnakeModelAnimator* firstAnimator = first->Head()->Animator();
        SnakeModelAnimator* secondAnimator = second->Head()->Animator();
        struct Counts {
            int destroyed = 0;
            int headEaten = 0;
            std::size_t partsLeftWhenHeadEaten = 0;
            // Read while the eaten head (which carries the animator) still shrinks.
            int chompsWhenHeadEaten = -1;
        };
        Counts firstCounts;
        Counts secondCounts;
        // The handlers keep pointers to the counts, which live until the case ends, and they are
        // subscribed before the snake starts to move so that no event is missed.
        for (auto [snake, counts, animator] : {std::tuple{first, &firstCounts, firstAnimator}, std::tuple{second, &secondCounts, secondAnimator}}) {
            snake->playSoundEvent = &sounds;
            snake->OnSnakeDestroyed.Subscribe([counts] { ++counts->destroyed; });
            snake->OnHeadEaten.Subscribe([snake, counts, animator] {
                ++counts->headEaten;
                // Read inside the event: five of six parts left means that the head is already off
                // the list when the event is raised.
                counts->partsLeftWhenHeadEaten = snake->bodyParts.size();
                counts->chompsWhenHeadEaten = animator->EatCount();
            });
            snake->StartMoving();
        }

        // On a tie both names still get a snake, but the branch for ties does not use them.
        BossFightSnake* winner = c.loser == Loser::First ? second : first;
        BossFightSnake* loser = c.loser == Loser::First ? first : second;
        if (c.loser == Loser::None) {
            // Equal scores: nobody eats; the snakes run through each other.
            Step(150);
            EXPECT_EQ(first->bodyParts.size(), PARTS);
            EXPECT_EQ(second->bodyParts.size(), PARTS);
            // The first head started at z -6, so beyond 6 it has passed the place where the other
            // head started.
            EXPECT_GT(first->Head()->transform()->position().z, 6.0f);
            EXPECT_EQ(firstCounts.headEaten + secondCounts.headEaten + firstCounts.destroyed + secondCounts.destroyed, 0);
            EXPECT_EQ(firstAnimator->EatCount() + secondAnimator->EatCount(), 0);
            EXPECT_EQ(eatenSounds, 0);
        } else {
            // Taken before the fight, since the list empties as parts are eaten. The references
            // can be asked later whether the objects are gone.
            std::vector<engine::Ref<engine::GameObject>> loserParts;
            for (BossFightBodyPart* part : loser->bodyParts) loserParts.emplace_back(part->gameObject());
            ASSERT_TRUE(StepUntil([loser] { return loser->bodyParts.empty(); }, 300));
            const Counts& won = winner == first ? firstCounts : secondCounts;
            const Counts& lost = winner == first ? secondCounts : firstCounts;
            // The winner neither loses parts nor grows by the ones it eats.
            EXPECT_EQ(winner->bodyParts.size(), PARTS);
            EXPECT_EQ(lost.headEaten, 1);
            EXPECT_EQ(lost.partsLeftWhenHeadEaten, PARTS - 1); // the head goes first
            EXPECT_EQ(lost.destroyed, 1);
            EXPECT_EQ(won.headEaten + won.destroyed, 0);
            // Both snakes play into the same event, so six in total means one sound for each eaten
            // part, head and tail included.
            EXPECT_EQ(eatenSounds, static_cast<int>(PARTS));
            // The winner's head chomps once per eaten part; the loser's never.
            SnakeModelAnimator* winnerAnimator = winner == first ? firstAnimator : secondAnimator;
            EXPECT_EQ(winnerAnimator->EatCount(), static_cast<int>(PARTS));
            EXPECT_EQ(lost.chompsWhenHeadEaten, 0) << "the loser's head, gone with its animator after it is eaten, never chomped";
            // Eaten parts shrink away and are gone.
            Step(static_cast<int>(BossFightSnake::PART_SHRINK_DURATION / FRAME) + 5);
            for (const auto& part : loserParts) EXPECT_FALSE(part.IsAlive());
        }
        engine::GameObject::Destroy(first->gameObject());
        engine::GameObject::Destroy(second->gameObject());
        Step();
    }
}

TEST_F(BossFightSnakeTest, StoppingSlowsDownToRestAndAPartIsLostOnlyOnce) {
    BossFightSnake* snake = MakeSnake({}, 0.0f, 10, 2);
    int destroyed = 0;
    int headEaten = 0;
    snake->OnSnakeDestroyed.Subscribe([&destroyed] { ++destroyed; });
    snake->OnHeadEaten.Subscribe([&headEaten] { ++headEaten; });
    snake->StartMoving();
    // Full speed is reached after accelerationDuration; the spare frames absorb the rounding to
    // whole frames.
    Step(static_cast<int>(snake->accelerationDuration / FRAME) + 5);
    EXPECT_FLOAT_EQ(snake->CurrentMoveSpeed(), snake->targetMoveSpeed);
    const float z = snake->transform()->position().z;
    Step();
    // With yaw 0 forward is +z, so one frame at full speed moves z by the speed times FRAME.
    EXPECT_NEAR(snake->transform()->position().z - z, snake->targetMoveSpeed * FRAME, 1e-3f);
    snake->StopMoving();
    Step(static_cast<int>(snake->decelerationDuration / FRAME) + 5);
    EXPECT_FLOAT_EQ(snake->CurrentMoveSpeed(), 0.0f);
    // The position is watched as well as the speed, to show that a snake reporting speed zero
    // really stands still.
    const engine::Vector3 rest = snake->transform()->position();
    Step(10);
    EXPECT_LT(engine::Vector3::Distance(rest, snake->transform()->position()), 1e-5f);

    // Kept for the repeated calls below. No frame is stepped from here on, so the lost head's
    // object is still there to be passed in.
    BossFightBodyPart* head = snake->bodyParts.front();
    snake->LosePart(head);
    // The second call must change nothing: head, two pieces and tail go from four parts to three,
    // and the event is raised once.
    snake->LosePart(head);
    EXPECT_EQ(headEaten, 1);
    EXPECT_EQ(snake->bodyParts.size(), 3u);
    while (!snake->bodyParts.empty()) snake->LosePart(snake->bodyParts.back());
    // A part that is already lost is ignored on an empty snake too, so the destroyed event, raised
    // with the last part, does not come a second time.
    snake->LosePart(head);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(headEaten, 1);
}

} // namespace
