/*
 * Runs tween animations, asset loading and code-built screens through simulated frames and checks
 * the results. Screens are put together with chained UiBuilder calls, and a frame has to be
 * stepped before their layout is measured or a click is aimed at them. The asset root and the UI
 * asset types are set before a test body runs, because loading relies on both, and the registry is
 * emptied after it.
 */
#include "EventFixture.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimationComponent.h"
#include "engine/ui/TweenAnimationPreset.h"
#include "engine/ui/UiBuilder.h"

using engine::TextAnchor;
using engine::TweenAnimationComponent;
using engine::TweenAnimationSettings;
using engine::UiBuilder;
using engine::Vector3;

namespace {

class BuilderAndAnimationTest : public uitest::EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        engine::AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
        engine::RegisterUiAssetTypes();
    }
    void TearDown() override {
        EventFixture::TearDown();
        // Undoes SetUp in reverse: the base fixture is torn down first, while the registry still
        // holds its assets.
        engine::AssetRegistryTestAccess::Clear();
    }
};

TEST_F(BuilderAndAnimationTest, AnAnimationWaitsForRestartAndReportsItsCompletion) {
    UiBuilder root(canvas->rectTransform());
    UiBuilder box = root.Child("Box");
    TweenAnimationSettings settings;
    settings.id = "grow";
    settings.kind = engine::TweenAnimationKind::Scale;
    settings.endValue = {2, 2, 1};
    settings.duration = 0.5f;
    settings.ease = engine::Ease::Linear;
    settings.autoPlay = false;
    box.Animation(settings);
    auto* animation = box.Get<TweenAnimationComponent>();
    int completed = 0;
    animation->Completed.Subscribe([&completed] { ++completed; });
    // Forty frames of 0.016 s make 0.64 s, longer than the 0.5 s duration, so an animation that
    // had started by itself would show here.
    Step(40);
    EXPECT_EQ(box.rect()->localScale(), Vector3(1, 1, 1)) << "no autoplay: it waits";

    animation->Restart();
    Step(16); // 0.256 s
    // 0.256 s of 0.5 s is 0.512 of the way; with linear ease the scale is 1 + 0.512 = 1.512,
    // inside the tolerance.
    EXPECT_NEAR(box.rect()->localScale().x, 1.5f, 0.05f);
    // 36 frames since the restart make 0.576 s, which is past the end, so the completion must have
    // been reported exactly once.
    Step(20);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(box.rect()->localScale().x, 2.0f, 1e-4f);

    // The result is the number of animations restarted, so an unknown id gives 0 and is no error.
    EXPECT_EQ(animation->RestartById("grow"), 1);
    EXPECT_EQ(animation->RestartById("other"), 0);
    Step();
    EXPECT_LT(box.rect()->localScale().x, 1.1f) << "restarted from the start";
    EXPECT_EQ(TweenAnimationComponent::RewindAll("grow"), 1);
    Step(40);
    EXPECT_EQ(box.rect()->localScale(), Vector3(1, 1, 1)) << "rewound and paused";

    animation->Play();
    // Holding a shared pointer keeps the tween readable after the component that made it is gone.
    std::shared_ptr<engine::Tween> tween = animation->tween();
    engine::GameObject::Destroy(box.object());
    Step(2);
    EXPECT_FALSE(tween->IsActive()) << "the tween dies with its object";
}

TEST_F(BuilderAndAnimationTest, PresetsAndSpritesComeFromTheGameAssets) {
    auto* preset = engine::AssetRegistry::Load<engine::TweenAnimationPreset>("Resources/UI/Animations");
    ASSERT_NE(preset, nullptr);
    const TweenAnimationSettings* click = preset->Find("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->kind, engine::TweenAnimationKind::PunchScale);
    EXPECT_FALSE(click->autoPlay);
    EXPECT_EQ(preset->Find("missing"), nullptr);

    auto* sprites = engine::AssetRegistry::Load<engine::SpriteLibrary>("Resources/UI/SpriteLibrary");
    ASSERT_NE(sprites, nullptr);
    auto panel = sprites->Get("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->border().left, 20);
    EXPECT_EQ(panel->texture()->width(), 64);
    EXPECT_GT(panel->texture()->GetPixel(32, 32).a, 0.99f) << "a filled middle";
    EXPECT_LT(panel->texture()->GetPixel(0, 0).a, 0.01f) << "rounded, clear corners";
    // Compares pointers: a second request must give the same sprite object, not an equal copy.
    EXPECT_EQ(sprites->Get("Panel"), panel) << "loaded once";
    EXPECT_EQ(sprites->Get("Nope"), nullptr);
}

TEST_F(BuilderAndAnimationTest, ABuiltScreenLaysOutAndAnswersItsButtons) {
    int played = 0;
    UiBuilder screen = UiBuilder::MakeCanvas("Menu", {800, 600}, 5);
    // Centred in 800 x 600, the window spans x 200 to 600 and y 150 to 450. Padding, title,
    // button, list and two gaps add up to 20 + 60 + 10 + 80 + 10 + 100 + 20 = 290 + 10 = 300, its
    // full height.
    UiBuilder window = screen.Panel("Window").At(TextAnchor::MiddleCenter).Size(400, 300).VerticalLayout(10, {20, 20, 20, 20});
    window.Label("Title", "Coilfray").FontSize(40).Align(TextAnchor::MiddleCenter).Height(60);
    window.TextButton("Play", "Play").Height(80).OnClick([&played] { ++played; });
    UiBuilder list = window.ScrollView("List", 4).Height(100).Content();
    for (int i = 0; i < 10; ++i) list.Label("Row" + std::to_string(i), "Row").Height(30);
    Step();

    const auto play = window.Find("Play").rect()->GetWorldCorners();
    EXPECT_NEAR(play[0].x, 220, 0.01f) << "the window is 400 wide in the middle of 800, padded 20";
    EXPECT_NEAR(play[2].x, 580, 0.01f);
    EXPECT_NEAR(play[2].y, 450 - 20 - 60 - 10, 0.01f) << "below the title";
    EXPECT_NEAR(list.rect()->rect().height, 10 * 30 + 9 * 4, 0.01f) << "the content grows with its rows";
    EXPECT_EQ(window.Find("Play").Find("Label").Get<engine::Text>()->text(), "Play");
    EXPECT_NE(window.Find("List").Get<engine::ScrollRect>(), nullptr);

    // Corner 0 is the lower left and corner 2 the upper right, so this is the button's middle: y
    // runs from 280 to 360, giving 320.
    Click(400, (play[0].y + play[2].y) / 2);
    EXPECT_EQ(played, 1);
}

} // namespace
