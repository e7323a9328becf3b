/*
 * Plays floating hit texts through real engine frames and checks their wording, colour, movement,
 * completion callback and reuse. The fixture registers a hit text prefab, binds a fake position
 * converter in a DI container and makes an 800 x 600 canvas. Tests then instantiate the prefab
 * through that container, build a plain text by hand, or let a spawner hand texts out. Run
 * advances time in steps of 0.02 s. The prefab waits 0.2 s and animates for 1 s, so the timing
 * checks sit on either side of 1.2 s.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Combat/Health/Core/Data/DamageData.h"
#include "game/Components/Combat/Health/UI/DamageHitTextUI.h"
#include "game/Components/Combat/Health/UI/HitTextSpawner.h"
#include "game/Components/Helpers/IScreenPositionConverter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using game::Combat::BodyPartType;
using game::Combat::DamageData;
using game::Combat::DamageHitTextUI;
using game::Combat::HitTextUI;

// Canvas position = (world x, world y) x 10, and remembers the canvas size it was asked for.
struct FakeConverter : game::IScreenPositionConverter {
    engine::Vector2 lastCanvas;
    engine::Vector2 ConvertToScreenPosition(const engine::Vector3& world, const engine::Vector2& canvas) override {
        lastCanvas = canvas;
        return {world.x * 10.0f, world.y * 10.0f};
    }
};

engine::GameObject* BuildHitText(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("HitText", parent);
    auto* text = root->AddComponent<engine::Text>();
    auto* hitText = root->AddComponent<DamageHitTextUI>();
    hitText->damageText = text;
    hitText->delay = 0.2f;
    hitText->duration = 1.0f;
    hitText->targetOffset = {0.0f, 50.0f};
    hitText->movingEase = engine::Ease::Linear;
    hitText->fadingEase = engine::Ease::Linear;
    // Head is listed twice with different colours, which shows whether the first or the last match
    // wins. Torso has no entry, which gives the colour table its fallback case.
    hitText->hitColors = {{BodyPartType::Head, engine::Color::red()}, {BodyPartType::Head, engine::Color::blue()},
                          {BodyPartType::Leg, engine::Color::green()}};
    return root;
}

class HitTextTest : public testsupport::EngineFixture {
protected:
    static constexpr float DT = 0.02f;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Prefab::Register("Test/HitText", BuildHitText);
        // The container gets the address of the fixture's own converter, so a test can read
        // lastCanvas after the code under test has used it.
        container.Bind<game::IScreenPositionConverter>().FromInstance(&converter);
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({800.0f, 600.0f});
    }

    void TearDown() override {
        // Undoes SetUp in reverse: first the world with the objects the container filled, then the
        // container, and the base fixture last.
        engine::World::Reset();
        container.Dispose();
        EngineFixture::TearDown();
    }

    // Goes through the container rather than the prefab alone, because the text needs the bound
    // position converter injected.
    DamageHitTextUI* MakeText() {
        engine::GameObject* object = container.InstantiatePrefab("Test/HitText", canvas->transform());
        return object->GetComponent<DamageHitTextUI>();
    }

    static void Run(float seconds) {
        // Adding one half rounds to the nearest frame. Float division may land just under a whole
        // number, and plain truncation would then lose a frame: 0.98 / 0.02 must give 49, not 48.
        const int frames = static_cast<int>(seconds / DT + 0.5f);
        for (int i = 0; i < frames; ++i) engine::Engine::Step(DT);
    }

    // Declared before the container that holds its address, so it is destroyed after it.
    FakeConverter converter;
    engine::DiContainer container;
    engine::GameObject* canvas = nullptr;
};

TEST_F(HitTextTest, CompletesAfterDelayPlusDurationHavingMovedAndFaded) {
    DamageHitTextUI* text = MakeText();
    int completed = 0;
    DamageData hit(nullptr, 12.5f, {3.0f, 4.0f, 0.0f});
    // The world point (3, 4) becomes (30, 40) in the fake converter. The third argument is the
    // canvas size, whose x and y reach the converter.
    text->Initialize(hit, [&completed] { ++completed; }, {800.0f, 600.0f, 0.0f}, "");
    auto* rect = static_cast<engine::RectTransform*>(text->transform());
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(30.0f, 40.0f));
    EXPECT_EQ(converter.lastCanvas, engine::Vector2(800.0f, 600.0f));
    EXPECT_EQ(text->damageText->text(), "12.5");
    // 9 frames, just short of the 0.2 s delay, so neither the movement nor the fade may have
    // begun.
    Run(0.18f);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(30.0f, 40.0f)); // still waiting
    EXPECT_FLOAT_EQ(text->damageText->color().a, 1.0f);
    Run(0.98f); // 1.16 s
    EXPECT_EQ(completed, 0);
    // Three more frames pass the 1.2 s mark. The text has then covered its whole offset, from y 40
    // to 40 + 50 = 90.
    Run(0.06f); // 1.22 s
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(rect->anchoredPosition().y, 90.0f, 1e-3f);
    EXPECT_NEAR(text->damageText->color().a, 0.0f, 1e-3f);
}

struct ColourCase {
    const char* name;
    BodyPartType zone;
    engine::Color expected;
};

class HitTextColourTable : public HitTextTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(HitTextColourTable, TheFirstEntryForTheZoneColoursTheText) {
    DamageHitTextUI* text = MakeText();
    // Starts from a half-grey at alpha 0.2. A zone without an entry must keep the grey, while its
    // alpha still has to rise to 1.
    text->damageText->SetColor({0.5f, 0.5f, 0.5f, 0.2f});
    DamageData hit(20.0f);
    hit.SetBodyPartType(GetParam().zone);
    text->Initialize(hit, nullptr, {100.0f, 100.0f, 0.0f}, "Crit!");
    EXPECT_EQ(text->damageText->text(), "20"); // the amount replaces a predefined text
    EXPECT_EQ(text->damageText->color(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Zones, HitTextColourTable,
                         ::testing::Values(ColourCase{"Head", BodyPartType::Head, engine::Color::red()},
                                           ColourCase{"Leg", BodyPartType::Leg, engine::Color::green()},
                                           ColourCase{"TorsoKeepsItsColourFullyOpaque", BodyPartType::Torso, {0.5f, 0.5f, 0.5f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTextTest, ThePlainHitTextShowsItsPredefinedText) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Plain", canvas->transform());
    auto* label = object->AddComponent<engine::Text>();
    label->SetText("old");
    auto* plain = object->AddComponent<HitTextUI>();
    plain->damageText = label;
    DamageData hit(5.0f);
    plain->Initialize(hit, nullptr, {}, "Miss");
    EXPECT_EQ(label->text(), "Miss");
    // The second call runs on a label that already reads "Miss", so an overwrite with the empty
    // text would show.
    plain->Initialize(hit, nullptr, {}, "");
    EXPECT_EQ(label->text(), "Miss"); // an empty text leaves it
}

TEST_F(HitTextTest, InitialisingAgainDropsTheAnimationStillRunning) {
    DamageHitTextUI* text = MakeText();
    int first = 0;
    int second = 0;
    DamageData hit(1.0f);
    text->Initialize(hit, [&first] { ++first; }, {}, "");
    // Half way through the first run: 0.2 s of delay and 0.4 s of animation are over.
    Run(0.6f);
    text->Initialize(hit, [&second] { ++second; }, {}, "");
    // 1.6 s after the first start, when the dropped run would long have completed, but only 1.0 s
    // after the second. The fade has had 0.8 s of its 1 s, so alpha is about 1 - 0.8 = 0.2.
    Run(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_NEAR(text->damageText->color().a, 0.2f, 0.05f); // fading from the restart only
    Run(0.3f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(HitTextTest, TheSpawnerReusesItsTextsFromThePool) {
    game::Combat::HitTextSpawner* spawner = nullptr;
    {
        // The prefab name, the pool size and the injection are all in place before this scope
        // closes.
        engine::World::ConstructionScope scope;
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("HitTexts", canvas->transform());
        // Differs from the 800 x 600 canvas, so the later check proves that the spawner passes the
        // size of its own rectangle.
        static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta({640.0f, 480.0f});
        spawner = object->AddComponent<game::Combat::HitTextSpawner>();
        spawner->hitTextPrefab = "Test/HitText";
        spawner->poolSize = 2;
        container.InjectGameObject(object);
    }
    DamageData hit(nullptr, 3.0f, {1.0f, 1.0f, 0.0f});
    HitTextUI* a = spawner->Spawn(hit);
    HitTextUI* b = spawner->Spawn(hit);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(converter.lastCanvas, engine::Vector2(640.0f, 480.0f));
    EXPECT_EQ(spawner->ActiveCount(), 2u);
    // Past the 1.2 s a text lives, so both have completed and gone back without any call from the
    // test.
    Run(1.3f);
    EXPECT_EQ(spawner->ActiveCount(), 0u);
    EXPECT_EQ(spawner->AvailableCount(), 2u);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    HitTextUI* again = spawner->Spawn(hit);
    // Either text will do, as the pool's order is not part of the check. A third pointer would
    // mean that a new text was made.
    EXPECT_TRUE(again == a || again == b);
    EXPECT_EQ(static_cast<DamageHitTextUI*>(again)->damageText->text(), "3");
}

} // namespace
