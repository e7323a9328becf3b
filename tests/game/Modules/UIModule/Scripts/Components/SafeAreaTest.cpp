/*
 * Checks how game::SafeArea turns the screen's safe rectangle and the banner height into the
 * offsets of a stretched panel. SetUp installs fake ads and puts the static banner settings into a
 * known state; a test then sets a safe area, builds a panel, steps frames so the component can
 * react, and compares the offsets. SwitchBanner goes through the AdManager that Install returns,
 * so the fakes have to be installed first.
 */
#include "game/Modules/UIModule/UiModuleFixture.h"

#include "FakeAds.h"

#include "game/Modules/UIModule/Scripts/Components/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

class SafeAreaTest : public uimodule::UiModuleFixture {
protected:
    void SetUp() override {
        UiModuleFixture::SetUp();
        banner = std::make_shared<fakeads::Banner>();
        ads = fakeads::Install(banner, std::make_shared<fakeads::Rewarded>());
        // The space is reserved while banner ads are switched on; they start on.
        SwitchBanner(false);
        game::SafeArea::AdsBannerWindowHeight = 160.0f;
        game::SafeArea::IsBannerAdsBottomPlacement = true;
    }
    void TearDown() override {
        // The safe area and the placement flag are static and would otherwise carry over into the
        // next test.
        engine::Screen::ClearSafeArea();
        game::SafeArea::IsBannerAdsBottomPlacement = true;
        UiModuleFixture::TearDown();
    }

    // A panel stretched over the 800 x 600 screen under a canvas of `scaleFactor` pixels per unit.
    game::SafeArea* MakePanel(float scaleFactor) {
        // The scale is set before the component is added, so its first pass already works with it.
        root->SetScaleFactor(scaleFactor);
        panel = static_cast<engine::RectTransform*>(MakeUiObject("Panel")->transform());
        panel->Stretch();
        return panel->gameObject()->AddComponent<game::SafeArea>();
    }

    static void ExpectOffsets(const engine::RectTransform& rect, engine::Vector2 min, engine::Vector2 max, const std::string& label) {
        EXPECT_NEAR(rect.offsetMin().x, min.x, 1e-3f) << label;
        EXPECT_NEAR(rect.offsetMin().y, min.y, 1e-3f) << label;
        EXPECT_NEAR(rect.offsetMax().x, max.x, 1e-3f) << label;
        EXPECT_NEAR(rect.offsetMax().y, max.y, 1e-3f) << label;
    }

    void SwitchBanner(bool on) { ads->ChangeAdAvailability(game::AdTypes::Banner, on); }

    std::shared_ptr<fakeads::Banner> banner;
    game::AdManager* ads = nullptr;
    engine::RectTransform* panel = nullptr;
};

TEST_F(SafeAreaTest, OffsetsFollowTheSafeAreaAndTheBannerInCanvasUnits) {
    struct Case {
        const char* label;
        engine::ScreenPixelRect safe;
        float scaleFactor;
        bool banner;
        bool bottomBanner;
        engine::Vector2 min;
        engine::Vector2 max;
    };
    // A rectangle is x, y, width, height. In the third case the right edge is 40 + 700 = 740,
    // which leaves 60 px of 800, or -30 at 2 px a unit. The banner's 160 counts in canvas units
    // and is not scaled: the top banner case gives 40 / 0.5 = 80, plus 160 = 240.
    const Case cases[] = {
        {"whole screen", {0, 0, 800, 600}, 1.0f, false, true, {0, 0}, {0, 0}},
        {"notch on the left", {40, 0, 760, 600}, 1.0f, false, true, {40, 0}, {0, 0}},
        {"insets all round at 2 px a unit", {40, 20, 700, 540}, 2.0f, false, true, {20, 10}, {-30, -20}},
        {"bottom banner", {0, 30, 800, 570}, 1.0f, true, true, {0, 190}, {0, 0}},
        {"top banner", {0, 0, 800, 560}, 0.5f, true, false, {0, 0}, {0, -240}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSafeArea(c.safe);
        SwitchBanner(c.banner);
        game::SafeArea::IsBannerAdsBottomPlacement = c.bottomBanner;
        game::SafeArea* area = MakePanel(c.scaleFactor);
        Step(3);
        ExpectOffsets(*panel, c.min, c.max, c.label);
        // Applying again and again lands on the same offsets: the scale comes from the parent.
        for (int i = 0; i < 3; ++i) area->ApplySafeArea(c.safe, c.banner);
        ExpectOffsets(*panel, c.min, c.max, std::string(c.label) + ", applied again");
        engine::GameObject::Destroy(panel->gameObject());
        Step();
    }
}

TEST_F(SafeAreaTest, AppliesAgainWhenTheBannerOrTheSafeAreaChangesAndOnlyThen) {
    engine::Screen::SetSafeArea({0, 0, 800, 600});
    MakePanel(1.0f);
    Step(2);
    ExpectOffsets(*panel, {0, 0}, {0, 0}, "start");
    // A hand-made change stays while nothing the safe area reads has changed.
    panel->SetOffsetMin({5, 5});
    Step(2);
    ExpectOffsets(*panel, {5, 5}, {0, 0}, "nothing changed");
    SwitchBanner(true);
    Step();
    // The new pass rewrites the whole offset, so the hand-made 5 in x goes back to 0 as well.
    ExpectOffsets(*panel, {0, 160}, {0, 0}, "banner ads switched on, same safe area");
    engine::Screen::SetSafeArea({0, 0, 800, 580});
    Step();
    ExpectOffsets(*panel, {0, 160}, {0, -20}, "a new safe area");
    root->SetScaleFactor(2.0f);
    Step(2);
    // Only the 20 px inset is divided by the new scale, 20 / 2 = 10; the banner part stays at 160
    // units.
    ExpectOffsets(*panel, {0, 160}, {0, -10}, "the canvas scale changed");
}

} // namespace
