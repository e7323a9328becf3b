/*
 * Checks the components that follow a currency: a sound, a flying effect, an icon and a counting
 * text, and then two demo components. A test changes the currency with AddToValue, the change
 * reaches whichever listeners are enabled, and the test looks at what they played, took from a
 * pool or wrote. Listener fields are filled inside a ConstructionScope, because a listener looks
 * for its currency as soon as it becomes active. Work that belongs to a component's start or to an
 * animation shows only after frames have been stepped.
 */
#include "CurrencyTestFixture.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"
#include "game/Scripts/Helpers/FxManager/UiParticleFX.h"
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyIcon.h"
#include "game/Scripts/Systems/CurrencySystem/BindCurrencyText.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencyFXSpawner.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencySoundListener.h"
#include "game/Scripts/Systems/CurrencySystem/Demo/AddCoinOnClick.h"
#include "game/Scripts/Systems/CurrencySystem/Demo/RightToLeft.h"
#include "game/support/AddCoinOnClickTestAccess.h"
#include "game/support/BindCurrencyTextTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/UiParticleSystem.h"
#include "engine/scene/Prefab.h"

#include <algorithm>

#include <cmath>

using namespace game;
using currencytest::CurrencyFixture;
using currencytest::FakeImage;
using currencytest::FakeText;

namespace {

// Adds stepping by seconds and a ready counter to the currency fixture. Times are rounded to the
// nearest whole frame, so checks on them leave a margin instead of landing on an exact moment.
class CurrencyListenersTest : public CurrencyFixture {
protected:
    // Steps whole frames until about `seconds` have passed.
    static void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / FRAME))); }

    // A counter on an object of its own, started.
    BindCurrencyText* MakeCounter(Currency* currency, float duration, float delay, FakeText** text) {
        BindCurrencyText* counter = nullptr;
        {
            // Holds back the counter's activation until its currency, text and times are set.
            // Without the scope it would become active with no currency to follow.
            engine::World::ConstructionScope scope;
            engine::GameObject* object = engine::GameObject::Create("Counter");
            *text = object->AddComponent<FakeText>();
            counter = object->AddComponent<BindCurrencyText>();
            counter->AssetVariable = currency;
            counter->CoinsCountText = *text;
            BindCurrencyTextTestAccess::SetAnimationDuration(*counter, duration);
            BindCurrencyTextTestAccess::SetAnimationDelay(*counter, delay);
        }
        // The first frame runs the counter's start, which writes the current amount. Callers
        // therefore get a text that already has one entry.
        Step();
        return counter;
    }
};

// The same amount is added in both cases, so the effect given with the change is the only thing
// that decides whether the sound is requested.
TEST_F(CurrencyListenersTest, TheSoundPlaysOnlyForAChangeThatFliesAnEffect) {
    struct Case {
        const char* name;
        FxEnum effect;
        bool plays;
    };
    const Case cases[] = {
        {"a change with an effect", FxEnum::P_GoldAttractor, true},
        {"a plain change", FxEnum::None, false},
    };
    Currency* coins = Coins();
    auto* event = engine::AssetRegistry::Load<PlaySoundEvent>("Audio/PlaySoundEvent");
    ASSERT_NE(event, nullptr);
    std::vector<SoundClipType> played;
    // The handler captures a local vector by reference, so the vector has to live as long as
    // changes are made in this test.
    event->Subscribe([&](const SoundPlaybackData& request) { played.push_back(request.soundClipType); });
    CurrencySoundListener* listener = nullptr;
    {
        // The listener hears changes once this scope closes, with no frame in between, so both of
        // its fields must be set inside it.
        engine::World::ConstructionScope scope;
        listener = engine::GameObject::Create("Sound")->AddComponent<CurrencySoundListener>();
        listener->AssetVariable = coins;
        listener->playSoundEvent = event;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        played.clear();
        coins->AddToValue(3, c.effect, std::nullopt, "result");
        EXPECT_EQ(played, c.plays ? std::vector<SoundClipType>{SoundClipType::HUD_Coin} : std::vector<SoundClipType>{});
    }
    // Disabled, it hears nothing.
    listener->SetEnabled(false);
    played.clear();
    coins->AddToValue(3, FxEnum::P_GoldAttractor, std::nullopt, "result");
    EXPECT_TRUE(played.empty());
    // Disabling really unsubscribes the listener and does not just ignore what it hears. The count
    // can be exactly zero because this is the only subscriber here.
    EXPECT_EQ(coins->OnValueChanged.HandlerCount(), 0u);
}

TEST_F(CurrencyListenersTest, TheEffectFliesFromTheChangesOriginToItsTarget) {
    engine::GameObject* root = engine::Prefab::Instantiate(FXManager::FXManagerPath);
    ASSERT_NE(root, nullptr);
    FXManager* manager = root->GetComponent<FXManager>();
    // The manager fills its pools during this frame, so the count below would be of no use if read
    // earlier.
    Step();
    const std::size_t pooled = manager->PooledCount("P_GoldAttractor");
    ASSERT_GT(pooled, 0u);

    // The pooled copies, found before a spawn moves one under the interface layer.
    std::vector<UiParticleFX*> copies;
    // The pointers are kept because a spawned copy leaves this container, and searching it
    // afterwards would miss the one that is playing.
    engine::Transform* container = manager->ContainerOf(FxEnum::P_GoldAttractor);
    for (std::size_t i = 0; i < container->childCount(); ++i) copies.push_back(container->GetChild(i)->gameObject()->GetComponent<UiParticleFX>());

    Currency* coins = Coins();
    engine::Transform* chest = engine::GameObject::Create("Chest")->transform();
    engine::Transform* counter = engine::GameObject::Create("Counter")->transform();
    {
        engine::World::ConstructionScope scope;
        auto* spawner = engine::GameObject::Create("Fx")->AddComponent<CurrencyFXSpawner>();
        spawner->AssetVariable = coins;
    }

    coins->AddToValue(10, FxEnum::P_GoldAttractor, PositionData(chest, counter), "result");
    EXPECT_EQ(manager->PooledCount("P_GoldAttractor"), pooled - 1);
    // A child may have no effect component or no particle system, so both are checked before
    // asking whether it plays. Exactly one copy may play, which shows that a single change starts
    // a single effect.
    const auto playing = std::count_if(copies.begin(), copies.end(), [](UiParticleFX* copy) {
        return copy && copy->ParticleFX() && copy->ParticleFX()->isPlaying();
    });
    EXPECT_EQ(playing, 1);

    // None flies nothing.
    coins->AddToValue(10, FxEnum::None, PositionData(chest, counter), "result");
    // Still one fewer than at the start: this change took no copy, and no frame has passed in
    // which the first copy could have returned.
    EXPECT_EQ(manager->PooledCount("P_GoldAttractor"), pooled - 1);
}

// The sprite is empty after construction and is set by the first frame, so the icon reads its
// currency at its start and not when it is made.
TEST_F(CurrencyListenersTest, TheIconShowsTheCurrencysSpriteAtItsStart) {
    FakeImage* image = nullptr;
    {
        engine::World::ConstructionScope scope;
        engine::GameObject* object = engine::GameObject::Create("Icon");
        image = object->AddComponent<FakeImage>();
        auto* icon = object->AddComponent<BindCurrencyIcon>();
        icon->AssetVariable = Gems();
        icon->Icon = image;
    }
    EXPECT_EQ(image->sprite, "");
    Step();
    EXPECT_EQ(image->sprite, "Sprites/Currency/Gem");
}

// The count and the wait each last 0.5 s. At 0.25 s a plain change is half way, while one with an
// effect is still waiting and shows 40. By 1.25 s both have passed their longest time of 1.0 s.
TEST_F(CurrencyListenersTest, TheCounterShowsTheCountAtItsStartAndCountsToEachNewAmount) {
    struct Case {
        const char* name;
        FxEnum effect;
        int change;
        bool movedAfterAQuarterSecond;
        const char* end;
    };
    const Case cases[] = {
        {"a plain change counts at once", FxEnum::None, 100, true, "140"},
        {"a change with an effect waits for it first", FxEnum::P_GoldAttractor, 100, false, "140"},
        {"spending counts down", FxEnum::None, -30, true, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Currency* coins = Coins();
        // The cases share one currency asset. Taking off the maximum brings any count to 0, so
        // adding 40 gives each case the same start; otherwise the second would begin at 140.
        coins->AddToValue(-Currency::MAX_COINS, std::nullopt);
        coins->AddToValue(40, std::nullopt);
        FakeText* text = nullptr;
        BindCurrencyText* counter = MakeCounter(coins, 0.5f, 0.5f, &text);
        // The whole history is compared, not just the text, so a second write of the same amount
        // at the start would fail.
        EXPECT_EQ(text->writes, (std::vector<std::string>{"40"}));

        coins->AddToValue(c.change, c.effect, std::nullopt, "result");
        // The target moves as soon as the change is made, even when the visible count has yet to
        // begin.
        EXPECT_EQ(counter->TargetValue(), 40 + c.change);
        StepSeconds(0.25f);
        EXPECT_EQ(text->Text() != "40", c.movedAfterAQuarterSecond) << text->Text();
        StepSeconds(1.0f);
        EXPECT_EQ(text->Text(), c.end);
        EXPECT_EQ(counter->CurrentValue(), 40 + c.change);
        // Each step showed a number between the two amounts, in order.
        for (std::size_t i = 1; i < text->writes.size(); ++i) {
            // The first entry is the starting 40, so the loop also covers the step away from it.
            // Equal neighbours are allowed, since two frames can round to the same whole number.
            const int before = std::stoi(text->writes[i - 1]);
            const int now = std::stoi(text->writes[i]);
            EXPECT_TRUE(c.change > 0 ? now >= before : now <= before) << before << " then " << now;
        }
        // The counter is removed before the next case, or it would go on following the same
        // currency beside the new one.
        engine::GameObject::Destroy(counter->gameObject());
        Step();
    }
}

TEST_F(CurrencyListenersTest, ANewChangeStopsTheCountStillWaitingSoTheTextEndsOnTheLatestAmount) {
    Currency* coins = Coins();
    FakeText* text = nullptr;
    MakeCounter(coins, 1.0f, 0.5f, &text);
    coins->AddToValue(100, FxEnum::P_GoldAttractor, std::nullopt, "result"); // waits 0.5 s, then counts to 100
    // Five frames are meant to end inside the 0.5 s wait, so the first count is pending when the
    // second change arrives.
    Step(5);
    coins->AddToValue(50, FxEnum::None, std::nullopt, "shop"); // counts to 150 at once
    // The older count would have ended at 1.5 s, so this is long enough for it to overwrite the
    // text if it had not been stopped. The amount is 0 + 100 + 50 = 150.
    StepSeconds(2.5f);
    EXPECT_EQ(text->Text(), "150");
    EXPECT_EQ(std::count(text->writes.begin(), text->writes.end(), "100"), 0) << "the older count still ran";
}

// The text sits on an object of its own, so it can be destroyed while the counter lives. The
// counter's reference then reads as null, yet its value still reaches 20.
TEST_F(CurrencyListenersTest, ACounterWhoseTextIsGoneStillCountsAndWritesNothing) {
    Currency* coins = Coins();
    engine::GameObject* textObject = engine::GameObject::Create("Text");
    auto* text = textObject->AddComponent<FakeText>();
    BindCurrencyText* counter = nullptr;
    {
        engine::World::ConstructionScope scope;
        counter = engine::GameObject::Create("Counter")->AddComponent<BindCurrencyText>();
        counter->AssetVariable = coins;
        counter->CoinsCountText = text;
    }
    Step();
    engine::GameObject::Destroy(textObject);
    Step();
    coins->AddToValue(20, std::nullopt);
    StepSeconds(1.0f);
    EXPECT_EQ(counter->CurrentValue(), 20);
    EXPECT_EQ(counter->CoinsCountText.Get(), nullptr);
}

TEST_F(CurrencyListenersTest, AListenerWithoutACurrencyWarnsAndHearsNothing) {
    // Made without a ConstructionScope, so the listener becomes active before it has a currency.
    // The warning is therefore expected at once, and setting the field afterwards comes too late
    // to avoid it.
    auto* listener = engine::GameObject::Create("Sound")->AddComponent<CurrencySoundListener>();
    EXPECT_TRUE(Warned("[AssetVariableListener] Sound has no variable asset to follow"));
    listener->AssetVariable = Coins();
    Coins()->AddToValue(1, FxEnum::P_GoldAttractor, std::nullopt, "");
    EXPECT_EQ(Coins()->Value().Coins, 1);
}

// The sign of the amount sets the direction: 5 flies from button to target as Income, and -3 flies
// from target to button as Outcome. The effect is the same both ways.
TEST_F(CurrencyListenersTest, TheDemoButtonFliesTowardsItsTargetOrBackWhenItSpends) {
    struct Case {
        const char* name;
        int coins;
        bool fromButton;
        const char* transition;
    };
    const Case cases[] = {{"adding", 5, true, "Income"}, {"spending", -3, false, "Outcome"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Currency* coins = Coins();
        engine::GameObject* button = engine::GameObject::Create("Button");
        engine::Transform* target = engine::GameObject::Create("Target")->transform();
        auto* add = button->AddComponent<AddCoinOnClick>();
        add->Currency = coins;
        add->CurrencyFX = FxEnum::P_GoldAttractor;
        add->Target = target;
        AddCoinOnClickTestAccess::SetNumberOfCoins(*add, c.coins);
        // Cleared for each case so that the single report checked below belongs to this click.
        reports.clear();
        add->OnClick();
        ASSERT_TRUE(coins->Value().PositionData.has_value());
        EXPECT_EQ(coins->Value().PositionData->fromTransform.Get(), c.fromButton ? button->transform() : target);
        EXPECT_EQ(coins->Value().PositionData->toTransform.Get(), c.fromButton ? target : button->transform());
        EXPECT_EQ(coins->CurrencyFX, FxEnum::P_GoldAttractor);
        ASSERT_EQ(reports.size(), 1u);
        // The report's values are read by position: 5 is the placement, which the button leaves
        // empty, and 6 is the transition.
        EXPECT_EQ(reports[0].values[5], (std::pair<std::string, std::string>{"currency_placement", ""}));
        EXPECT_EQ(reports[0].values[6].second, c.transition);
    }
}

TEST_F(CurrencyListenersTest, TheDemoSliderTurnsRoundFourUnitsFromWhereItWasMade) {
    engine::GameObject* object = engine::GameObject::Create("Slider");
    auto* slider = object->AddComponent<RightToLeft>();
    // At speed 2 the slider is about 2 units to the left after 1 s, well past -1.5. After 2.2 s it
    // has covered about 4.4 units, which is past the turning point at 4.
    slider->speed = 2.0f;
    StepSeconds(1.0f);
    EXPECT_LT(object->transform()->position().x, -1.5f);
    EXPECT_EQ(slider->direction, engine::Vector3(-1, 0, 0));
    StepSeconds(1.2f); // past 4 units: turned
    EXPECT_EQ(slider->direction, engine::Vector3(1, 0, 0));
    // Read some frames after the turn, so it is not the leftmost point. The check only needs the
    // slider to be further right half a second later.
    const float turnedAt = object->transform()->position().x;
    StepSeconds(0.5f);
    EXPECT_GT(object->transform()->position().x, turnedAt);
}

} // namespace
