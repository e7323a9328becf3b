/*
 * Runs a melee fighter frame by frame against a placed player and checks when a fight begins and
 * ends, when attacks start and when damage lands. SetUp wires the fighter to the fixture's own
 * properties and variant, a test adds a player, and stepping the engine lets the trigger contact
 * and the timed work happen. Attack starts are recorded through the selection event and hits are
 * counted on the player, so the two can be compared in time. The closing test checks the distance
 * helper alone, without the engine.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Combat/Fighting/FightingProperties.h"
#include "game/Components/Combat/Fighting/FightingUtils.h"
#include "game/Components/Combat/Fighting/MeleeFightingComponent.h"
#include "game/Components/Combat/TrackerSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <vector>

using combattest::FakeDamageable;
using game::Combat::AttackVariantConfig;
using game::Combat::MeleeFightingComponent;

namespace {

// A melee fighter at the origin with one variant, and a player that the test places.
class MeleeFightingTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        variant.damage = 7.0f;
        variant.damageDelay = 0.2f;
        variant.animationDuration = 0.5f;
        properties.attackCooldown = 1.0f;
        properties.endAttackRange = 2.0f;
        properties.beginAttackRange = 3.0f;
        properties.attackVariants = {&variant};
        {
            // As a template would: the fields are set before the component wakes.
            engine::World::ConstructionScope scope;
            fighterObject = engine::GameObject::Create("Fighter");
            auto* sphere = fighterObject->AddComponent<engine::SphereCollider>();
            sphere->SetIsTrigger(true);
            fighter = fighterObject->AddComponent<MeleeFightingComponent>();
            fighter->fightingProperties = &properties;
        }
        // The time is taken when a variant is selected, so attackTimes marks the start of each
        // attack and not the moment its damage lands.
        fighter->OnAttackVariantSelected.Subscribe([this](AttackVariantConfig*) { attackTimes.push_back(engine::Time::time()); });
    }

    void TearDown() override {
        // This runs while the fixture's members still exist: the fighter points at properties, and
        // its listener captures this fixture to write into attackTimes.
        engine::World::Reset();
        EngineFixture::TearDown();
    }

    // With a radius of 0.5 against a trigger radius of 3, the spheres touch once the centres are
    // within 3.5 of each other. The tag is a parameter so that the entry table can place an object
    // that differs from a player in nothing else.
    FakeDamageable* MakePlayer(engine::Vector3 position, const char* tag = "Player") {
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->SetTag(tag);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        return object->AddComponent<FakeDamageable>();
    }

    game::Combat::MeleeFightingProperties properties;
    AttackVariantConfig variant;
    engine::GameObject* fighterObject = nullptr;
    MeleeFightingComponent* fighter = nullptr;
    std::vector<double> attackTimes;
};

TEST_F(MeleeFightingTest, TheTriggerSphereTakesTheBeginRange) {
    Step();
    // SetUp gives the collider no radius, so the 3 can only have come from beginAttackRange.
    EXPECT_FLOAT_EQ(fighterObject->GetComponent<engine::SphereCollider>()->radius(), 3.0f);
}

struct EntryCase {
    const char* name;
    const char* tag;
    bool dead;
    bool fights;
};

class MeleeEntryTest : public MeleeFightingTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MeleeEntryTest, OnlyALivingPlayerEnteringTheSphereStartsAFight) {
    const EntryCase& c = GetParam();
    FakeDamageable* player = MakePlayer({1.0f, 0, 0}, c.tag);
    // Set before the first step, so that the player is already dead when the contact is noticed.
    player->dead = c.dead;
    Step(2);
    EXPECT_EQ(fighter->IsFighting(), c.fights) << c.name;
    // Comparing the match with c.fights makes the negative rows demand that this player was not
    // taken as the target.
    EXPECT_EQ(fighter->GetTarget() == player, c.fights) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Melee, MeleeEntryTest,
                         ::testing::Values(EntryCase{"LivingPlayer", "Player", false, true}, EntryCase{"Untagged", "Untagged", false, false},
                                           EntryCase{"DeadPlayer", "Player", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeleeFightingTest, ASecondPlayerArrivingDuringAFightIsIgnored) {
    FakeDamageable* first = MakePlayer({1.0f, 0, 0});
    Step(2);
    ASSERT_EQ(fighter->GetTarget(), first);
    // Both players stand 1 away from the fighter, so distance cannot decide between them and only
    // the order of arrival can.
    MakePlayer({-1.0f, 0, 0});
    Step(2);
    EXPECT_EQ(fighter->GetTarget(), first);
}

// The reach is relative to where the fight began and ignores height; a target that leaves is
// noticed at the next half-second check.
TEST_F(MeleeFightingTest, TheFightLastsWhileTheTargetStaysWithinTheRelativeReach) {
    FakeDamageable* player = MakePlayer({1.5f, 0, 0});
    Step(2);
    ASSERT_TRUE(fighter->IsFighting());
    EXPECT_FLOAT_EQ(fighter->InitialTargetDistance(), 1.5f);
    // The horizontal distance is 3.4, but with the height it is about 6.9, so the fight would end
    // here if height counted. Two seconds leave room for several range checks.
    player->transform()->SetPosition({3.4f, 6.0f, 0.0f});
    Step(static_cast<int>(2.0f / FRAME));
    EXPECT_TRUE(fighter->IsFighting()) << "3.4 lies within 1.5 + 2, whatever the height";
    player->transform()->SetPosition({0.0f, 0.0f, 3.6f});
    // At 3.6 the target is just past the reach of 3.5. Half a second and two spare frames
    // guarantee that a check falls inside the wait.
    Step(static_cast<int>(0.5f / FRAME) + 2);
    EXPECT_FALSE(fighter->IsFighting());
}

TEST_F(MeleeFightingTest, AttacksAreTheCooldownPlusTheAnimationApartAndDamageLandsAfterItsDelay) {
    FakeDamageable* player = MakePlayer({1.0f, 0, 0});
    std::vector<double> damageTimes;
    Step(1);
    int lastHits = 0;
    // Attacks are 1.0 + 0.5 = 1.5 s apart, so 3.2 s holds those near 0, 1.5 and 3.0 s, while a
    // fourth would need about 4.5 s. The hit counter is polled after each frame, which makes the
    // damage times exact only to a frame.
    for (int frame = 0; frame < static_cast<int>(3.2f / FRAME); ++frame) {
        Step();
        if (player->hits != lastHits) damageTimes.push_back(engine::Time::time());
        lastHits = player->hits;
    }
    ASSERT_EQ(attackTimes.size(), 3u);
    // The cooldown ends on the first frame at or past 1.5 s; the next attack starts in the frame after.
    for (std::size_t i = 1; i < attackTimes.size(); ++i) {
        EXPECT_GE(attackTimes[i] - attackTimes[i - 1], 1.5 - 1e-6);
        EXPECT_LE(attackTimes[i] - attackTimes[i - 1], 1.5 + 2.0 * FRAME + 1e-6);
    }
    // The third hit is due at about 3.0 + 0.2 s, right at the end of the window, so only two are
    // required.
    ASSERT_GE(damageTimes.size(), 2u);
    EXPECT_NEAR(damageTimes[0] - attackTimes[0], 0.2, FRAME + 1e-3);
    EXPECT_FLOAT_EQ(player->lastAmount, 7.0f);
    EXPECT_EQ(fighter->LastSelectedAttackVariant(), &variant);
}

TEST_F(MeleeFightingTest, TheDamageLandsEvenWhenTheFightStoppedDuringTheDelay) {
    FakeDamageable* player = MakePlayer({1.0f, 0, 0});
    Step(2);
    ASSERT_EQ(attackTimes.size(), 1u);
    // The attack has started but its 0.2 s delay is still running, so this stops the fight with a
    // hit pending. The 0.3 s wait then outlasts the delay.
    fighter->StopFighting();
    Step(static_cast<int>(0.3f / FRAME));
    EXPECT_EQ(player->hits, 1);
}

TEST_F(MeleeFightingTest, AFighterDestroyedDuringTheDelayDealsNoDamage) {
    FakeDamageable* player = MakePlayer({1.0f, 0, 0});
    Step(2);
    ASSERT_EQ(attackTimes.size(), 1u);
    // Unlike stopping the fight, destroying the fighter has to take the pending hit with it,
    // although the player is still there to receive it.
    engine::GameObject::Destroy(fighterObject);
    Step(static_cast<int>(0.3f / FRAME));
    EXPECT_EQ(player->hits, 0);
}

TEST_F(MeleeFightingTest, WithoutVariantsEveryAttackIsLoggedAndDealsNothing) {
    // The fighter holds a pointer to properties, so clearing the list after SetUp still reaches
    // it, as long as no attack has started yet.
    properties.attackVariants.clear();
    testsupport::LogCapture log(engine::LogLevel::Error);
    FakeDamageable* player = MakePlayer({1.0f, 0, 0});
    Step(static_cast<int>(1.5f / FRAME));
    EXPECT_TRUE(log.Has({"No attack variants found for", " on Fighter"}));
    EXPECT_EQ(player->hits, 0);
    EXPECT_TRUE(attackTimes.empty());
}

TEST_F(MeleeFightingTest, ADeadTargetEndsTheFightAndDisablingStopsIt) {
    FakeDamageable* player = MakePlayer({1.0f, 0, 0});
    Step(2);
    player->dead = true;
    Step(2);
    EXPECT_FALSE(fighter->IsFighting());
    player->dead = false;
    // SetTarget starts the fight at once, without a step or a new contact, and disabling ends it
    // just as directly.
    fighter->SetTarget(player);
    ASSERT_TRUE(fighter->IsFighting());
    fighter->SetEnabled(false);
    EXPECT_FALSE(fighter->IsFighting());
}

TEST(FightingUtilsTest, TheHorizontalDistanceIgnoresHeight) {
    // The flat distance is the root of 9 + 16, which is 5. With the height of 12 the sum is 9 +
    // 144 + 16 = 169, which gives 13.
    EXPECT_FLOAT_EQ(game::Combat::FightingUtils::GetDistance({0, 0, 0}, {3, 10, 4}, true), 5.0f);
    EXPECT_NEAR(game::Combat::FightingUtils::GetDistance({0, 0, 0}, {3, 12, 4}, false), 13.0f, 1e-5f);
}

} // namespace
