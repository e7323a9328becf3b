#include "game/Components/Helpers/HeadlessGameFixture.h"

#include "game/Modules/Utils/CanvasMatchByDevice.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace game;

namespace {

TEST(CanvasMatchTest, TabletsAndTelevisionsScaleByHeightPhonesByWidth) {
    struct Case {
        int width;
        int height;
        float dpi;
        float match;
    };
    const Case cases[] = {
        {2560, 1600, 320, 1}, // tablet: about 9.4 inches, ratio 1
        {2400, 1080, 400, 0}, // phone: ratio 2
        {1280, 800, 240, 0},  // small tablet: about 6.3 inches
        {1920, 1080, 0, 1},   // no dpi: counts as 300, about 7.3 inches, ratio 1
        {1280, 720, 0, 0},    // no dpi, counted as 300: about 4.9 inches
        {3840, 2160, 0, 1},   // a television reporting no dpi: about 14.7 inches at 300
        {1280, 720, -5, 0},
        {0, 1080, 160, 0},    // a zero side scales by width (and does not divide by zero)
        {1600, 0, 160, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi));
        EXPECT_EQ(CanvasMatchByDevice::MatchFor(c.width, c.height, c.dpi), c.match);
    }
}

class CanvasMatchByDeviceTest : public helperstest::HeadlessGameFixture {
protected:
    void TearDown() override {
        Screen::SetDpi(0.0f);
        HeadlessGameFixture::TearDown();
    }
};

TEST_F(CanvasMatchByDeviceTest, SetsItsScalerOnceAtStartAndLogsTheDiagonal) {
    Screen::SetSize(2560, 1600);
    Screen::SetDpi(320);
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* match = canvas->AddComponent<CanvasMatchByDevice>();
    Step();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(match->weighting(), 1.0f);
    EXPECT_EQ(CountLogs(LogLevel::Info, "Getting device inches: 9.43"), 1);
    Screen::SetSize(2400, 1080);
    Step();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f); // decided once

    Screen::SetDpi(0);
    Screen::SetSize(300, 400);
    EXPECT_NEAR(CanvasMatchByDevice::DeviceDiagonalSizeInInches(), 500.0f / 300.0f, 1e-4f);
}

} // namespace
