/*
 * Checks the small helpers for text, maths, UI sizes, cameras and screen positions against worked
 * values. The text, maths and UI cases call static functions directly and need no engine, while
 * the camera and screen cases run on the headless fixture with a 200 by 100 screen and an
 * orthographic camera whose viewport mapping is easy to do by hand. The camera lookup keeps its
 * result between calls, so that cache is reset around each camera test. Cases that depend on a
 * component update or on a destroyed object step the engine before they look.
 */
#include "game/Components/Helpers/HeadlessGameFixture.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/Helpers/LookAtCamera.h"
#include "game/Components/Helpers/MathHelper.h"
#include "game/Components/Helpers/ScreenHelper.h"
#include "game/Components/Helpers/TextHelper.h"
#include "game/Components/Helpers/UIHelper.h"
#include "game/support/CameraHelperTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <cmath>

using namespace engine;
using namespace game;

namespace {

TEST(TextHelperTest, OrdinalsFollowEnglish) {
    struct Case {
        int n;
        const char* text;
    };
    // The last two digits decide before the last one: 111 ends in 11 and takes "th", while 101
    // ends in 01 and takes "st". The sign is kept and plays no part in the choice, so -12 reads
    // like 12.
    const Case cases[] = {{0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},
                          {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},   {31, "31st"},
                          {101, "101st"}, {111, "111th"}, {112, "112th"}, {1002, "1002nd"}, {-1, "-1st"}, {-12, "-12th"}};
    for (const Case& c : cases) EXPECT_EQ(TextHelper::FormatSequenceNumber(c.n), c.text) << c.n;
}

TEST(TextHelperTest, TimesReadMinutesAndTwoDigitSecondsAndNeverGoNegative) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 75.9 becomes 75 whole seconds, which is 1 minute and 15.
    // Negative values and NaN read as zero, and there is no hour field, so 3600 gives 60 minutes.
    const Case cases[] = {{75.9f, "1:15"}, {5.0f, "0:05"}, {600.0f, "10:00"}, {59.99f, "0:59"}, {0.0f, "0:00"},
                          {-0.5f, "0:00"}, {-75.0f, "0:00"}, {NAN, "0:00"}, {3599.5f, "59:59"}, {3600.0f, "60:00"}};
    for (const Case& c : cases) EXPECT_EQ(TextHelper::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(MathHelperTest, GridDimensionsOfTheKnownCounts) {
    struct Case {
        int items;
        int longSide;
        int shortSide;
    };
    // In the positive rows the long side is the count divided by the short side, rounded up: 20
    // over 3 gives 7, a grid of 21 cells with one left empty. Counts of zero or less give an empty
    // grid.
    const Case cases[] = {{0, 0, 0}, {-3, 0, 0}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 2, 2},
                          {5, 3, 2}, {10, 5, 2}, {20, 7, 3}, {100, 15, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        const Vector2Int horizontal = MathHelper::GetMatrixDimensions(c.items, true);
        const Vector2Int vertical = MathHelper::GetMatrixDimensions(c.items, false);
        const int shortSide = c.items <= 0 ? 0 : c.shortSide;
        // The flag only decides which axis gets the long side: x when true, y when false.
        EXPECT_EQ(horizontal, (Vector2Int{c.longSide, shortSide}));
        EXPECT_EQ(vertical, (Vector2Int{shortSide, c.longSide}));
    }
}

TEST(MathHelperTest, DistancesLerpsAndOffsets) {
    // The differences are 3, 5 and 4, so the full distance is the root of 9 + 25 + 16 = 50. With
    // the flag set the height is left out, and the root of 9 + 16 is 5.
    EXPECT_NEAR(MathHelper::GetDistance({0, 5, 0}, {3, 0, 4}, false), std::sqrt(50.0f), 1e-5f);
    EXPECT_NEAR(MathHelper::GetDistance({0, 5, 0}, {3, 0, 4}, true), 5.0f, 1e-5f);
    // A factor outside 0 to 1 runs past the ends: 2 + 2 * 1.5 = 5, and 2 + 2 * -1 = 0.
    EXPECT_EQ(MathHelper::LerpWithoutClamp(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(MathHelper::LerpWithoutClamp(2, 4, -1.0f), 0.0f);

    GameObject* object = GameObject::Create("object");
    object->transform()->SetPosition({1, 2, 3});
    object->transform()->SetEulerAngles({0, 90, 0}); // right is -z, forward is +x
    // The offset follows the object's own axes. One unit along right lowers z by 1, two along up
    // raise y by 2 and three along forward raise x by 3, which gives (4, 4, 2).
    const Vector3 moved = MathHelper::AddPositionRelativeToTransform(object->transform(), {1, 2, 3});
    EXPECT_NEAR(moved.x, 1 + 3, 1e-5f);
    EXPECT_NEAR(moved.y, 2 + 2, 1e-5f);
    EXPECT_NEAR(moved.z, 3 - 1, 1e-5f);
    // This test has no fixture to clean up after it, so the object would stay in the world for
    // later tests.
    World::Reset();
}

TEST(UIHelperTest, TextWidthAndMilliseconds) {
    // The width is 0.6 of the font size for each character: 20 * 0.6 * 5 = 60.
    EXPECT_FLOAT_EQ(UIHelper::TextRectWidth(20, "abcde"), 60.0f);
    // The string is five bytes long; counting bytes would give 30 instead of 18.
    EXPECT_FLOAT_EQ(UIHelper::TextRectWidth(10, "\xc3\xa9t\xc3\xa9"), 18.0f); // three characters
    // Only the width is replaced, 10 * 0.6 * 2 = 12; the height of 40 is kept.
    EXPECT_EQ(UIHelper::SetupTextRectSize(10, "ab", {100, 40}), (Vector2{12, 40}));
    // The helper accepts this unrelated local type, so it relies only on these accessors and not
    // on a base class.
    struct FakeText {
        int fontSize() const { return 30; }
        std::string text() const { return "1234"; }
        Vector2 rectSize() const { return size; }
        void SetRectSize(const Vector2& s) { size = s; }
        Vector2 size{1, 50};
    } text;
    UIHelper::SetupTextRectSize(text);
    EXPECT_EQ(text.size, (Vector2{72, 50}));
    // The fraction is dropped towards zero, so 1234.5 gives 1234 and -1.9 gives -1, not -2.
    EXPECT_EQ(ValueConverter::ToMilliseconds(1.2345f), 1234);
    EXPECT_EQ(ValueConverter::ToMilliseconds(-0.0019f), -1);
}

// Adds a known screen size and a clean camera cache to the headless engine. The cache is reset on
// both sides of a test because it could otherwise point at a camera of an engine that is already
// shut down.
class CameraHelperTest : public helperstest::HeadlessGameFixture {
protected:
    void SetUp() override {
        HeadlessGameFixture::SetUp();
        CameraHelperTestAccess::ResetCache();
        // A screen twice as wide as it is high makes the orthographic view 20 units wide for its
        // height of 10.
        Screen::SetSize(200, 100);
    }
    void TearDown() override {
        CameraHelperTestAccess::ResetCache();
        Screen::SetDpi(0.0f);
        HeadlessGameFixture::TearDown();
    }
    Camera* MakeCamera() {
        GameObject* object = GameObject::Create("Main Camera");
        // The tag marks this camera as the main one, which CameraHelper looks up.
        object->SetTag(Camera::MAIN_CAMERA_TAG);
        object->transform()->SetPosition({0, 0, -10});
        Camera* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true); // viewport x = (world x + 10) / 20, y = (world y + 5) / 10
        return camera;
    }
};

TEST_F(CameraHelperTest, VisibilityIsStrictInsideTheMarginAndIgnoresDepth) {
    // The missing camera is not remembered: the same call finds the one made on the next line.
    EXPECT_FALSE(CameraHelper::IsObjectVisible(Vector3{0, 0, 0}, 0.0f)); // no camera
    MakeCamera();
    struct Case {
        Vector3 world;
        float offset;
        bool visible;
    };
    // A point is visible when both viewport coordinates lie strictly between the margin and one
    // minus the margin. With a margin of -0.1 the range is -0.1 to 1.1, so x = 11 at 1.05 passes
    // and x = 13 at 1.15 does not.
    const Case cases[] = {
        {{-10, 0, 0}, 0.0f, false},  // viewport x = 0: on the edge
        {{-9.9f, 0, 0}, 0.0f, true},
        {{-9, 0, 0}, 0.1f, false},   // x = 0.05 inside a 0.1 margin
        {{0, 0, 0}, 0.1f, true},     // the centre
        {{0, 0, -50}, 0.1f, true},   // behind the camera: depth is not looked at
        {{11, 0, 0}, -0.1f, true},   // a negative margin reaches past the edge (x = 1.05)
        {{13, 0, 0}, -0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world.x);
        EXPECT_EQ(CameraHelper::IsObjectVisible(c.world, c.offset), c.visible);
    }
    const Vector2 centre = CameraHelper::GetScreenPercentage(Vector3{0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
}

// A view taken once maps points as the camera does, for a tilted perspective camera and for an
// orthographic one; without a camera nothing is visible.
TEST_F(CameraHelperTest, AViewTakenOnceMapsPointsAsTheCameraDoes) {
    // A margin of -1 widens the range to -1 up to 2, and the result is still false without a
    // camera.
    EXPECT_FALSE(ViewportProjector(nullptr).IsVisible(Vector3{0, 0, 0}, -1.0f));
    Camera* camera = MakeCamera();
    const Vector3 points[] = {{0, 0, 0}, {3, -2, 5}, {-7, 4, 20}, {12, 0, -3}, {0.5f, 9, 1}};
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        camera->transform()->SetPosition({2, 30, -8});
        camera->transform()->SetRotation(Quaternion::Euler(62.0f, 15.0f, 0.0f));
        // Built after the camera has been moved and turned, because the view keeps the mapping it
        // was taken with.
        const ViewportProjector view(camera);
        for (const Vector3& point : points) {
            SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
            const Vector3 expected = camera->WorldToViewportPoint(point);
            const Vector2 mapped = view.Viewport(point);
            EXPECT_NEAR(mapped.x, expected.x, 1e-4f);
            EXPECT_NEAR(mapped.y, expected.y, 1e-4f);
            EXPECT_EQ(view.IsVisible(point, 0.1f), CameraHelper::IsObjectVisible(point, 0.1f));
        }
    }
}

TEST_F(CameraHelperTest, TheCacheIsRenewedOnlyWhenItsCameraIsDestroyed) {
    Camera* first = MakeCamera();
    EXPECT_EQ(CameraHelper::MainCamera(), first);
    Camera* second = MakeCamera();
    first->SetDepth(5); // another camera is now first; the cache keeps its camera
    EXPECT_EQ(CameraHelper::MainCamera(), first);
    GameObject::Destroy(first->gameObject());
    // A frame runs between the destroy request and the lookup, so the cached camera is gone by
    // then and the remaining one is picked.
    Step();
    EXPECT_EQ(CameraHelper::MainCamera(), second);
}

TEST_F(CameraHelperTest, ScreenHelperConvertsPixelsAndCentresCanvasPositions) {
    Screen::SetDpi(0.0f);
    MakeCamera();
    // Each helper is built after the dpi it is tested with, so the result does not depend on
    // whether the dpi is read at construction or at conversion.
    ScreenHelper guarded;
    EXPECT_FLOAT_EQ(guarded.ConvertToCentimeters(300.0f), 2.54f); // no dpi reported: 300
    Screen::SetDpi(160.0f);
    ScreenHelper helper;
    EXPECT_FLOAT_EQ(helper.ConvertToCentimeters(160.0f), 2.54f);
    // At 160 dots per inch, 320 pixels are 2 inches or 5.08 cm, and 80 pixels are half an inch or
    // 1.27 cm.
    EXPECT_EQ(helper.ConvertToCentimeters(Vector2{320, 80}), (Vector2{5.08f, 1.27f}));
    for (const Vector2 canvas : {Vector2{1080, 1920}, Vector2{800, 600}}) {
        // Canvas positions are measured from the middle, so the centre of the view gives zero for
        // both canvas sizes.
        const Vector2 centre = helper.ConvertToScreenPosition({0, 0, 0}, canvas);
        EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    }
    // The top-right corner of the view maps to half the canvas.
    const Vector2 corner = helper.ConvertToScreenPosition({10, 5, 0}, {400, 300});
    EXPECT_NEAR(corner.x, 200.0f, 1e-2f);
    EXPECT_NEAR(corner.y, 150.0f, 1e-2f);
    IScreenPositionConverter& converter = helper;
    // The opposite corner has viewport x = 0, which is half of 400 to the left of the middle. The
    // call goes through the interface to show that it gives the same mapping.
    EXPECT_NEAR(converter.ConvertToScreenPosition({-10, -5, 0}, {400, 300}).x, -200.0f, 1e-2f);
}

TEST_F(CameraHelperTest, LookAtCameraTurnsTowardsTheCameraEachFrame) {
    Camera* camera = MakeCamera();
    GameObject* label = GameObject::Create("label");
    label->transform()->SetPosition({0, 0, 10});
    label->AddComponent<LookAtCamera>();
    Step();
    const Vector3 forward = label->transform()->forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f); // facing the camera at z = -10
    // The camera now lies straight along +x from the label, so after one more frame the label's
    // forward must be +x.
    camera->transform()->SetPosition({20, 0, 10});
    Step();
    EXPECT_NEAR(label->transform()->forward().x, 1.0f, 1e-4f);
}

} // namespace
