/*
 * Checks how a health component loses, regains and rescales health, how it dies and revives, and
 * how body parts pass their hits on to it. SetUp builds a root with a head and a torso and listens
 * for changes and deaths, so a test can compare the resulting health with the events raised. Hits
 * go either straight to the health or through a part, and both ways must end in the same state.
 * The effects are immediate: the tests call and then check, without stepping the engine.
 */
#include "game/support/EngineFixture.h"

#include "engine/support/TestFolders.h"

#include "game/Components/Combat/Health/HealthComponent.h"
#include "game/Components/Combat/Health/HealthDamageablePart.h"
#include "game/support/HealthDamageablePartTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using game::Combat::BodyPartType;
using game::Combat::DamageData;
using game::Combat::HealthChangeData;
using game::Combat::HealthComponent;
using game::Combat::HealthDamageablePart;

// A health with a head and a torso zone, and a record of what it raised.
class HealthTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Both parts have to exist before the health wakes, because that is when it collects them
        // and becomes their owner.
        engine::World::ConstructionScope scope;
        root = engine::GameObject::Create("Dummy");
        health = root->AddComponent<HealthComponent>();
        health->maxHealth = 100.0f;
        health->currentHealth = 5.0f; // made full when it wakes
        head = MakePart("Head", BodyPartType::Head);
        torso = MakePart("Torso", BodyPartType::Torso);
        // Listening starts before the health wakes. Tests that expect exactly one change without
        // clearing the list rely on the initial fill to full raising none.
        health->OnHealthChanged.Subscribe([this](HealthChangeData change) { changes.push_back(change); });
        // Only the address of the damage record is kept, to check identity later. It points into
        // the test's own local variable, so it must not be read after that variable is gone.
        health->OnDeath.Subscribe([this](const game::Combat::Data::DeathData& death) { deaths.push_back(&death.DamageData()); });
    }

    // Called while SetUp's scope is open, so the part is under root and has its zone before
    // anything wakes.
    HealthDamageablePart* MakePart(const char* name, BodyPartType zone) {
        engine::GameObject* object = engine::GameObject::Create(name, root->transform());
        object->AddComponent<engine::BoxCollider>();
        auto* part = object->AddComponent<HealthDamageablePart>();
        game::Combat::HealthDamageablePartTestAccess::SetBodyPart(*part, zone);
        return part;
    }

    engine::GameObject* root = nullptr;
    HealthComponent* health = nullptr;
    HealthDamageablePart* head = nullptr;
    HealthDamageablePart* torso = nullptr;
    std::vector<HealthChangeData> changes;
    std::vector<const DamageData*> deaths;
};

TEST_F(HealthTest, StartsFullAndGivesEveryActivePartItsOwner) {
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);
    EXPECT_EQ(health->DamageableParts().size(), 2u);
    EXPECT_EQ(head->GetHealthComponent(), health);
    EXPECT_EQ(torso->GetSceneObject(), root);
    EXPECT_FALSE(head->IsDead());
}

TEST_F(HealthTest, InactivePartsAreNotCollected) {
    HealthComponent* otherHealth = nullptr;
    HealthDamageablePart* part = nullptr;
    {
        engine::World::ConstructionScope scope;
        engine::GameObject* other = engine::GameObject::Create("Other");
        otherHealth = other->AddComponent<HealthComponent>();
        engine::GameObject* hidden = engine::GameObject::Create("Hidden", other->transform());
        part = hidden->AddComponent<HealthDamageablePart>();
        // Switched off before the scope closes, so the part is already inactive when the health
        // looks for its parts.
        hidden->SetActive(false);
    }
    EXPECT_TRUE(otherHealth->DamageableParts().empty());
    EXPECT_EQ(part->GetHealthComponent(), nullptr);
    EXPECT_TRUE(part->IsDead()); // no owner: nothing to hit
}

// The start value is the health before the tested hit, and an empty expectedChange means that no
// change event may be raised at all.
struct HitCase {
    const char* name;
    float start;
    float amount;
    bool invulnerable;
    float expectedHealth;
    std::optional<HealthChangeData> expectedChange;
    bool dies;
};

class HealthHitTable : public HealthTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HealthHitTable, HitChangesHealthAndRaisesAsExpected) {
    const HitCase& c = GetParam();
    // A start of 20 is reached by a first hit of 80. That change is then cleared so that only the
    // tested hit is counted, and it must come before invulnerability is set, which would block it.
    if (c.start < 100.0f) {
        DamageData setup(100.0f - c.start);
        health->TakeDamage(setup);
        changes.clear();
    }
    health->SetIsInvulnerable(c.invulnerable);
    DamageData hit(c.amount);
    // The hit goes through the torso, so each row also checks that a part forwards damage to its
    // owner.
    torso->TakeDamage(hit);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), c.expectedHealth);
    if (c.expectedChange) {
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_FLOAT_EQ(changes[0].PreviousHealth, c.expectedChange->PreviousHealth);
        EXPECT_FLOAT_EQ(changes[0].CurrentHealth, c.expectedChange->CurrentHealth);
        EXPECT_FLOAT_EQ(changes[0].MaxHealth, c.expectedChange->MaxHealth);
        EXPECT_FLOAT_EQ(changes[0].HealthDelta, c.expectedChange->HealthDelta);
    } else {
        EXPECT_TRUE(changes.empty());
    }
    EXPECT_EQ(deaths.size(), c.dies ? 1u : 0u);
    EXPECT_EQ(health->IsAlive(), !c.dies);
}

// In the overkill row a hit of 30 on 20 health must report 20 to 0, the health really lost and not
// the damage asked for. The exact kill shows that reaching zero is already death.
INSTANTIATE_TEST_SUITE_P(Hits, HealthHitTable,
                         ::testing::Values(HitCase{"ZeroIsIgnored", 100, 0, false, 100, std::nullopt, false},
                                           HitCase{"NegativeIsIgnored", 100, -5, false, 100, std::nullopt, false},
                                           HitCase{"PartialHit", 100, 30, false, 70, HealthChangeData(100, 70, 100), false},
                                           HitCase{"OverkillFloorsAtZero", 20, 30, false, 0, HealthChangeData(20, 0, 100), true},
                                           HitCase{"ExactKill", 30, 30, false, 0, HealthChangeData(30, 0, 100), true},
                                           HitCase{"InvulnerableIgnores", 100, 30, true, 100, std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthTest, DeathIsRaisedOnceAndLaterHitsRaiseNothing) {
    DamageData first(100.0f);
    health->TakeDamage(first);
    DamageData second(10.0f);
    health->TakeDamage(second);
    // A hit through a part must be as silent on a dead health as a direct one.
    head->TakeDamage(second);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(head->IsDead());
}

// The part writes its zone into the caller's record and passes that record on without copying it.
// The equal addresses prove this, so a death listener sees the zone that was hit.
TEST_F(HealthTest, ThePartStampsItsZoneIntoTheSameRecordThatReachesDeath) {
    DamageData hit(150.0f);
    ASSERT_EQ(hit.BodyPartType(), BodyPartType::Unknown);
    head->TakeDamage(hit);
    EXPECT_EQ(hit.BodyPartType(), BodyPartType::Head);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], &hit);
}

TEST_F(HealthTest, DeathWithoutListenersIsQuiet) {
    // The fixture's listeners belong to another health, so this one raises its events with nobody
    // subscribed.
    HealthComponent* lonely = engine::GameObject::Create("Lonely")->AddComponent<HealthComponent>();
    DamageData hit(500.0f);
    lonely->TakeDamage(hit);
    EXPECT_FALSE(lonely->IsAlive());
}

TEST_F(HealthTest, HealIsCappedAndIgnoredWhenDeadOrNotPositive) {
    DamageData hit(50.0f);
    health->TakeDamage(hit);
    changes.clear();
    health->Heal(0.0f);
    health->Heal(-3.0f);
    EXPECT_TRUE(changes.empty());
    // From 50, a heal of 80 would give 130. The cap stops it at 100, and the reported delta is the
    // 50 really gained.
    health->Heal(80.0f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].HealthDelta, 50.0f);
    DamageData kill(200.0f);
    health->TakeDamage(kill);
    changes.clear();
    // Healing cannot revive: after death the health stays at zero and no change is raised.
    health->Heal(10.0f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0.0f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(HealthTest, SetMaxHealthKeepsTheFractionAndAlwaysReports) {
    DamageData hit(50.0f);
    health->TakeDamage(hit);
    changes.clear();
    // Half of 100 becomes half of 200, so the health rises from 50 to 100.
    health->SetMaxHealth(200.0f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 200.0f);
    health->SetMaxHealth(200.0f);
    health->SetMaxHealth(0.0f); // ignored
    // Three calls give two changes: setting the same maximum again still reports, with a delta of
    // zero, while a maximum of zero is rejected without an event.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes[1].HealthDelta, 0.0f);
    EXPECT_FLOAT_EQ(changes[1].MaxHealth, 200.0f);
}

TEST_F(HealthTest, SetMaxHealthFromZeroMaximumLeavesHealthButReportsNewMaximum) {
    // The fields are written directly to reach a state with no usable fraction, as 7 / 0 cannot be
    // scaled. The health must then keep its 7 instead of becoming an invalid number.
    health->maxHealth = 0.0f;
    health->currentHealth = 7.0f;
    health->SetMaxHealth(50.0f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 7.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].MaxHealth, 50.0f);
}

// Invulnerability blocks damage only, so restoring works while it is on, and it stays on after the
// revival until it is switched off.
TEST_F(HealthTest, InvulnerableStillHealsAndRestoresAndOnlyRestoreRevives) {
    DamageData hit(100.0f);
    health->TakeDamage(hit);
    // Scaling keeps the fraction, and a dead health has a fraction of zero, so a larger maximum
    // does not bring it back to life.
    health->SetMaxHealth(300.0f); // 0 stays 0
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0.0f);
    health->SetIsInvulnerable(true);
    health->RestoreFullHealth();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300.0f);
    EXPECT_TRUE(health->IsAlive());
    changes.clear();
    health->RestoreFullHealth(); // already full: nothing
    EXPECT_TRUE(changes.empty());
    DamageData blocked(10.0f);
    health->TakeDamage(blocked);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 300.0f);
    health->SetIsInvulnerable(false);
    // The maximum is 300 by now, so it takes a hit of 300 to kill again. The first death is still
    // in the list, which makes two.
    DamageData again(300.0f);
    health->TakeDamage(again);
    EXPECT_EQ(deaths.size(), 2u); // a revived health can die again
}

TEST_F(HealthTest, LogsHitsAndDeathWhenAsked) {
    testsupport::LogCapture log(engine::LogLevel::Info);
    health->enableLogs = true;
    DamageData hit(40.0f);
    health->TakeDamage(hit);
    // The first hit leaves 100 - 40 = 60, so this one kills exactly and produces the death
    // message.
    DamageData kill(60.0f);
    health->TakeDamage(kill);
    EXPECT_TRUE(log.Has({"[HealthComponent] Dummy took 40 damage. Current health: 60"}));
    EXPECT_TRUE(log.Has({"[HealthComponent] Dummy has died"}));
}

} // namespace
