#include "engine/render/RenderTestSupport.h"

#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

using namespace engine;

namespace {

class CurrencyWidgetsRenderTest : public rendertest::OffscreenFixture {
protected:
    int Width() const override { return 400; }
    int Height() const override { return 300; }

    void TearDown() override {
        LayoutRebuilder::Clear();
        OffscreenFixture::TearDown();
    }


};

TEST_F(CurrencyWidgetsRenderTest, ACounterAndAShiningButtonBehindADimmedOverlayWithAHole) {
    platform.SetClearColor({0.2f, 0.2f, 0.6f, 1.0f});
    auto coin = rendertest::LoadUiSprite("Coin.png");
    auto buttonSprite = rendertest::LoadUiSprite("Button.png", 24);
    ASSERT_TRUE(coin && buttonSprite);

    UiBuilder screen = UiBuilder::MakeCanvas("Lobby", {400, 300});
    // The coin counter: icon at the upper left, its amount beside it.
    UiBuilder counter = screen.Child("Coins").At(TextAnchor::UpperLeft, 20, -20).Size(180, 40);
    UiBuilder icon = counter.Icon("Icon", nullptr).At(TextAnchor::MiddleLeft, 0, 0).Size(40, 40);
    UiBuilder amount = counter.Label("Amount", "").At(TextAnchor::MiddleLeft, 50, 0).Size(120, 40).FontSize(28).Tint(Color::white());
    auto* item = counter.Add<game::CurrencyItem>();
    item->icon = icon.Get<Image>();
    item->amountText = amount.Get<Text>();
    item->SetIcon(coin);
    item->Initialize(nullptr, 1500, "{0}");
    ASSERT_EQ(item->amountText->text(), "1.5K");

    // The button with a shine band across its middle.
    UiBuilder play = screen.Panel("Play", buttonSprite, {0.2f, 0.8f, 0.3f, 1.0f}).At(TextAnchor::LowerRight, -20, 20).Size(120, 50);
    play.Add<game::UIButton>();
    auto* shine = play.Child("Shine").Stretch().Add<ShineEffect>();
    shine->SetRotation(0.0f);
    shine->SetWidth(0.3f);
    shine->SetLocation(0.5f);

    // A dim over the lower half of the screen, with a hole where the button is.
    UiBuilder dim = screen.Child("Dim").At(TextAnchor::LowerCenter, 0, 0).Size(400, 150);
    auto* cutout = dim.Add<CutoutMask>();
    cutout->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    cutout->SetShape(play.rect());
    Canvas::UpdateCanvases();

    const rendertest::Screenshot shot = DrawAndCapture();
    ASSERT_EQ(shot.width, 400);

    // The coin's gold at the icon's middle (above the dim: untouched).
    const auto gold = shot.AtScreen(40, 260);
    EXPECT_GT(gold[0], 200);
    EXPECT_GT(gold[1], 140);
    EXPECT_LT(gold[2], 90);
    // "1.5K" in white beside it.
    int white = 0;
    for (int x = 70; x < 190; ++x) {
        for (int y = 242; y < 278; ++y) {
            const auto p = shot.AtScreen(static_cast<float>(x), static_cast<float>(y));
            if (p[0] > 220 && p[1] > 220 && p[2] > 220) ++white;
        }
    }
    EXPECT_GT(white, 30) << "the amount's glyphs";
    // Above the dim the background is as cleared; under it, darkened to 40 %.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(300, 200), 51, 51, 153, 24)) << "background";
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(100, 100), 20, 20, 61, 12)) << "dimmed background";
    // Through the hole: the button's own green, and the shine band brightening its middle.
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(290, 45), 51, 204, 76, 24)) << "button body, not dimmed";
    const auto band = shot.AtScreen(320, 45);
    EXPECT_GT(band[0], 140) << "white band over the green";
    EXPECT_GT(band[2], 140);
    EXPECT_TRUE(rendertest::NearRgb(shot.AtScreen(250, 45), 20, 20, 61, 12)) << "just left of the button: dimmed again";
}

} // namespace
