/*
 * Checks an arrow that points from the edge of a container towards a target outside the camera's
 * view. Build wires it to a target source and a round updater; the first frame starts it, and
 * after that the updater's ticks drive it. Two rhythms matter: about every half second a check
 * asks the source for a target and decides on showing the arrow, while position and rotation
 * follow the kept target on each tick. Tests therefore place the target, step just past one check
 * and compare the arrow with hand-computed points. The camera lookup is cached in static state, so
 * it is reset around each test.
 */
#include "game/support/CameraHelperTestAccess.h"
#include "game/support/EngineFixture.h"
#include "support/AllocationCounter.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/OnScreenPointer/IGetTarget.h"
#include "game/Components/OnScreenPointer/OnScreenPointer.h"
#include "game/Components/Updater/SceneUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

// The answer can be changed from outside during a test; null stands for a source that currently
// has no target.
struct FixedTarget : game::IGetTarget {
    engine::Transform* target = nullptr;
    engine::Transform* GetTarget() const override { return target; }
};

// A camera at (0, 0, -10) looking along +z, an overlay canvas over a 1280 x 720 screen with a
// centred container, the pointer on an arrow inside it, and a running round updater.
class OnScreenPointerTest : public testsupport::EngineFixture {
protected:
    static constexpr float ORTHO_SIZE = 5.0f; // 72 screen pixels a world unit on a 720-pixel screen

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        // A camera remembered from an earlier test would no longer exist, so the cache is emptied
        // before the new camera is created.
        game::CameraHelperTestAccess::ResetCache();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        // The tag marks this camera as the main one, which is how it can be found without being
        // handed to the pointer.
        cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(ORTHO_SIZE);

        updater = engine::GameObject::Create("SceneUpdater_OnlyRound")->AddComponent<game::SceneUpdater>();
        // The pointer does its work on this updater's ticks, so the round has to be running unless
        // a test is about a pause.
        updater->SetState(true);
        target = engine::GameObject::Create("Target")->transform();
        source.target = target;
    }
    void TearDown() override {
        game::CameraHelperTestAccess::ResetCache();
        EngineFixture::TearDown();
    }

    // The canvas, container and pointer; `withCanvas` false leaves the canvas component out.
    game::OnScreenPointer* Build(const Vector2& containerSize = {1280.0f, 720.0f}, bool withCanvas = true, bool withContainer = true) {
        engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        if (withCanvas) canvas = canvasObject->AddComponent<engine::Canvas>();
        container = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>("Container", canvasObject->transform())->transform());
        container->SetSizeDelta(containerSize);
        arrowObject = engine::GameObject::CreateWith<engine::RectTransform>("Arrow", container);
        arrow = static_cast<engine::RectTransform*>(arrowObject->transform());
        auto* pointer = arrowObject->AddComponent<game::OnScreenPointer>();
        // The container is set before Construct and before any frame has run, because the pointer
        // needs it when it starts. Left out, it stays null and the pointer does not initialise.
        if (withContainer) pointer->pointerContainer = container;
        pointer->Construct({&source}, {updater});
        return pointer;
    }

    // Rounding up means at least the requested time passes. The usual 0.52 s is slightly longer
    // than the check interval, so at least one check falls inside it.
    static void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / FRAME))); }

    // Puts the target where the camera shows it `pixels` away from the screen's centre.
    void PlaceAtScreenOffset(const Vector2& pixels) {
        // At 720 / (2 * 5) = 72 pixels a unit, an offset of 1440 becomes 20 world units. This
        // holds for the orthographic camera centred on the origin; perspective tests have to set
        // world positions directly.
        const float perUnit = static_cast<float>(engine::Screen::height()) / (2.0f * ORTHO_SIZE);
        target->SetPosition({pixels.x / perUnit, pixels.y / perUnit, 0.0f});
    }

    Vector2 ArrowUp() const {
        // Rotating the up vector gives the direction the arrow points in, which can be compared
        // without caring how the angle is written.
        const Vector3 up = arrow->localRotation() * Vector3::up();
        return {up.x, up.y};
    }
    static void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    }

    engine::Camera* camera = nullptr;
    game::SceneUpdater* updater = nullptr;
    engine::Transform* target = nullptr;
    FixedTarget source;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* container = nullptr;
    engine::GameObject* arrowObject = nullptr;
    engine::RectTransform* arrow = nullptr;
};

TEST_F(OnScreenPointerTest, TheArrowSitsOnTheInsetBorderOnTheRayTowardsTheTarget) {
    // Container 1280 x 720 with the default margin of 50: half extents 590 x 310.
    struct Case {
        const char* label;
        Vector2 screenOffset; // of the target from the screen's centre, in pixels
        bool shown;
        Vector2 position;
    };
    // The ray from the centre is scaled until it meets the first border: the factor is the smaller
    // of 590 / |x| and 310 / |y|. For (648, 216) the side comes first and y becomes 216 * 590 /
    // 648 = 196.7, where clamping each axis would have left 216. For (72, 576) the top comes first
    // and x becomes 72 * 310 / 576 = 38.75. The view test has its own margin: 576 of the 640 half
    // width already counts as outside, 500 does not.
    const std::vector<Case> cases = {
        {"in view", {36.0f, 36.0f}, false, {}},
        {"right", {1440.0f, 0.0f}, true, {590.0f, 0.0f}},
        {"left", {-1440.0f, 0.0f}, true, {-590.0f, 0.0f}},
        {"above", {0.0f, 720.0f}, true, {0.0f, 310.0f}},
        {"below", {0.0f, -720.0f}, true, {0.0f, -310.0f}},
        {"far to the right, same place", {144000.0f, 0.0f}, true, {590.0f, 0.0f}},
        {"towards the corner", {4248.0f, 2232.0f}, true, {590.0f, 310.0f}},
        {"right and a little up: the side, not a clamp", {648.0f, 216.0f}, true, {590.0f, 590.0f / 3.0f}},
        {"mostly up: the top edge", {72.0f, 576.0f}, true, {310.0f / 8.0f, 310.0f}},
        {"lower left", {-1296.0f, -216.0f}, true, {-590.0f, -590.0f / 6.0f}},
        {"inside the screen but in the margin", {576.0f, 0.0f}, true, {590.0f, 0.0f}},
        {"just inside the margin", {500.0f, 0.0f}, false, {}},
    };
    game::OnScreenPointer* pointer = Build();
    Step();
    ASSERT_TRUE(pointer->IsInitialized());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Returning the arrow to the centre makes sure that the position compared below was set in
        // this case; two neighbouring cases could otherwise share a result.
        arrow->SetAnchoredPosition({0.0f, 0.0f});
        PlaceAtScreenOffset(c.screenOffset);
        StepSeconds(0.52f); // a check falls in there
        EXPECT_EQ(arrowObject->activeSelf(), c.shown);
        // A target in view is not kept as the current one, so the pointer's target and the arrow's
        // visibility change together.
        EXPECT_EQ(pointer->CurrentTarget() != nullptr, c.shown);
        // Hidden cases carry a zero position. Its length of 0 could not be used as the divisor
        // further down.
        if (!c.shown) continue;
        ExpectNear(arrow->anchoredPosition(), c.position, 0.05f, "position");
        const float length = std::sqrt(c.position.x * c.position.x + c.position.y * c.position.y);
        ExpectNear(ArrowUp(), {c.position.x / length, c.position.y / length}, 1e-4f, "the arrow's up points outwards");
    }
}

TEST_F(OnScreenPointerTest, RightIsMinusNinetyDegreesAndAboveIsZero) {
    game::OnScreenPointer* pointer = Build();
    Step();
    ASSERT_TRUE(pointer->IsInitialized());
    struct Case {
        Vector2 offset;
        float degrees;
    };
    // Angles grow anticlockwise from straight up, so left is 90 and right is -90, written here as
    // 270.
    for (const Case& c : std::vector<Case>{{{1440.0f, 0.0f}, 270.0f}, {{0.0f, 720.0f}, 0.0f}, {{-1440.0f, 0.0f}, 90.0f}}) {
        PlaceAtScreenOffset(c.offset);
        StepSeconds(0.52f);
        const float z = arrow->localEulerAngles().z;
        // Adding a full turn before taking the remainder makes -90 and 270 compare as the same
        // angle.
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f) == 360.0f ? 0.0f : std::fmod(z + 360.0f, 360.0f), c.degrees, 1e-3f);
        // The arrow lies flat on the canvas, so it may turn about z and nothing else.
        EXPECT_NEAR(arrow->localEulerAngles().x, 0.0f, 1e-3f);
        EXPECT_NEAR(arrow->localEulerAngles().y, 0.0f, 1e-3f);
    }
}

TEST_F(OnScreenPointerTest, TheInsetRectangleFollowsTheContainersSizeWithAFloorOfTen) {
    struct Case {
        Vector2 container;
        Vector2 right;
        Vector2 above;
    };
    // Each half extent is half the container's size minus the margin of 50, but at least 10. A
    // width of 130 gives 65 - 50 = 15 and a height of 125 gives 12.5. A height of 60 would give 30
    // - 50 = -20, which would turn the rectangle inside out, so 10 is used.
    const std::vector<Case> cases = {
        {{1080.0f, 1920.0f}, {490.0f, 0.0f}, {0.0f, 910.0f}}, // moves on a 980 x 1820 rectangle
        {{100.0f, 60.0f}, {10.0f, 0.0f}, {0.0f, 10.0f}},      // smaller than twice the margin plus 20
        {{130.0f, 125.0f}, {15.0f, 0.0f}, {0.0f, 12.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.container.x << " x " << c.container.y);
        // Every size needs a fresh scene. The reset removes the old objects, and SetUp then
        // replaces the camera, updater and target pointers that referred to them.
        engine::World::Reset();
        SetUp();
        Build(c.container);
        Step();
        // The distance is far beyond half the screen, so the target is out of view whatever the
        // container's size; the direction alone decides the point.
        PlaceAtScreenOffset({100000.0f, 0.0f});
        StepSeconds(0.52f);
        ExpectNear(arrow->anchoredPosition(), c.right, 0.01f, "right");
        PlaceAtScreenOffset({0.0f, 100000.0f});
        StepSeconds(0.52f);
        ExpectNear(arrow->anchoredPosition(), c.above, 0.01f, "above");
    }
}

TEST_F(OnScreenPointerTest, WithAPerspectiveCameraTargetsBehindPointTheWayTheyLie) {
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60.0f);
    struct Case {
        const char* label;
        Vector3 world;
        Vector2 position;
    };
    // The camera stands at z = -10, so z = -40 is 30 behind it. Projecting a point behind the
    // camera mirrors it through the centre, and without a correction a target on the right would
    // get an arrow on the left. The last case would also project close to the middle of the
    // screen, so depth has to be tested before it can count as visible.
    const std::vector<Case> cases = {
        {"right", {100.0f, 0.0f, 0.0f}, {590.0f, 0.0f}},
        {"left", {-100.0f, 0.0f, 0.0f}, {-590.0f, 0.0f}},
        {"above", {0.0f, 100.0f, 0.0f}, {0.0f, 310.0f}},
        {"below", {0.0f, -100.0f, 0.0f}, {0.0f, -310.0f}},
        {"behind, to the right", {30.0f, 0.0f, -40.0f}, {590.0f, 0.0f}},
        {"behind, towards the lower left corner", {-30.0f, -30.0f * 310.0f / 590.0f, -40.0f}, {-590.0f, -310.0f}},
        {"behind, a little to the right: not in view", {1.0f, 0.0f, -40.0f}, {590.0f, 0.0f}},
    };
    Build();
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        arrow->SetAnchoredPosition({0.0f, 0.0f});
        target->SetPosition(c.world);
        StepSeconds(0.52f);
        ASSERT_TRUE(arrowObject->activeSelf());
        ExpectNear(arrow->anchoredPosition(), c.position, 0.5f, "position");
    }
    // This point is 15 in front of the camera, where the view reaches 15 * tan(30°) = 8.7 up and
    // down, so an offset of 1 is well inside.
    target->SetPosition({1.0f, 1.0f, 5.0f});
    StepSeconds(0.52f);
    EXPECT_FALSE(arrowObject->activeSelf()) << "in front and inside the view";
}

TEST_F(OnScreenPointerTest, ATargetThatComesIntoViewKeepsItsArrowUntilTheNextCheck) {
    game::OnScreenPointer* pointer = Build();
    PlaceAtScreenOffset({1440.0f, 0.0f});
    Step(); // started: hidden
    // Stepping stops in the frame in which the arrow appears, which is the frame of a check. That
    // leaves almost a full interval before the next one.
    ASSERT_TRUE(StepUntil([&] { return arrowObject->activeSelf(); }, 100));
    // A check has just run; the target walks into the middle of the view.
    PlaceAtScreenOffset({0.0f, 72.0f});
    Step();
    EXPECT_TRUE(arrowObject->activeSelf()) << "no check yet";
    // The target is now in view, 72 pixels above the centre, yet until the next check it is
    // treated like any other: the ray straight up ends on the top border at 310.
    ExpectNear(arrow->anchoredPosition(), {0.0f, 310.0f}, 0.01f, "it keeps following the target");
    const double movedAt = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !arrowObject->activeSelf(); }, 100));
    EXPECT_LE(engine::Time::time() - movedAt, pointer->checkInterval + 1e-4);
    // One frame went by between the check and the moment noted as the start, and time moves in
    // whole frames, hence two frames of slack below the interval.
    EXPECT_GT(engine::Time::time() - movedAt, pointer->checkInterval - 2.0 * FRAME);
    EXPECT_EQ(pointer->CurrentTarget(), nullptr);
}

TEST_F(OnScreenPointerTest, ItWorksOnlyWhileTheRoundUpdaterRuns) {
    // The updater is off before the pointer exists, which shows that starting and hiding do not
    // depend on round ticks.
    updater->SetState(false);
    game::OnScreenPointer* pointer = Build();
    PlaceAtScreenOffset({1440.0f, 0.0f});
    StepSeconds(1.0f);
    ASSERT_TRUE(pointer->IsInitialized());
    EXPECT_FALSE(arrowObject->activeSelf()) << "hidden at start, idle outside the round";
    EXPECT_EQ(pointer->CurrentTarget(), nullptr);

    updater->SetState(true);
    // The arrow's own object is inactive here, and an inactive object gets no frame updates of its
    // own. The tick arrives through the updater's event instead, so the pointer can switch itself
    // back on.
    StepSeconds(0.52f);
    ASSERT_TRUE(arrowObject->activeSelf()) << "its own object hidden does not stop it";
    ExpectNear(arrow->anchoredPosition(), {590.0f, 0.0f}, 0.01f, "right");

    updater->SetState(false);
    PlaceAtScreenOffset({-1440.0f, 0.0f});
    StepSeconds(1.0f);
    ExpectNear(arrow->anchoredPosition(), {590.0f, 0.0f}, 0.01f, "paused: nothing moves");
    EXPECT_TRUE(arrowObject->activeSelf());

    updater->SetState(true);
    // A single frame is enough because the target was kept during the pause, and following it does
    // not wait for a check.
    Step();
    ExpectNear(arrow->anchoredPosition(), {-590.0f, 0.0f}, 0.01f, "running again");

    // The count is taken while the pointer is still subscribed. The step after Destroy lets the
    // removal take effect; a subscription left behind would call into a destroyed component.
    const std::size_t ticks = updater->OnUpdate().Count();
    engine::GameObject::Destroy(arrowObject);
    Step();
    EXPECT_EQ(updater->OnUpdate().Count(), ticks - 1) << "destroyed: it left the updater";
}

TEST_F(OnScreenPointerTest, WithoutACanvasOrAContainerItLogsOnceAndStaysIdle) {
    struct Case {
        const char* label;
        bool canvas;
        bool container;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"no canvas", false, true, {"[OnScreenPointer] Canvas not found in parent hierarchy!"}},
        {"no container", true, false, {"[OnScreenPointer] ", "container"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::World::Reset();
        SetUp();
        const std::size_t ticks = updater->OnUpdate().Count();
        // Capturing starts before Build, so an error logged during construction is counted as well
        // as one logged in a later frame.
        testsupport::LogCapture errors(engine::LogLevel::Error);
        game::OnScreenPointer* pointer = Build({1280.0f, 720.0f}, c.canvas, c.container);
        PlaceAtScreenOffset({1440.0f, 0.0f});
        StepSeconds(1.0f);
        EXPECT_FALSE(pointer->IsInitialized());
        // A full second of frames yields one line, so the failed start is not tried and logged
        // again each frame.
        EXPECT_EQ(errors.lines.size(), 1u);
        std::vector<std::string_view> parts(c.logged.begin(), c.logged.end());
        bool found = false;
        for (const std::string& line : errors.lines) {
            bool all = true;
            // All parts must occur in the same line. Splitting the expected text lets the second
            // case fix the prefix and the word that matters while leaving the rest of the wording
            // free.
            for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found);
        // The number of listeners matches the count from before Build, so a pointer that could not
        // start is not left on the updater.
        EXPECT_EQ(updater->OnUpdate().Count(), ticks);
        // A pointer that starts properly hides its visual first; one that fails leaves the object
        // active.
        EXPECT_TRUE(arrowObject->activeSelf()) << "left as it was";
    }
}

TEST_F(OnScreenPointerTest, NamedReferencesMoveTurnAndShowSeparateObjects) {
    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    container = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>("Container", canvasObject->transform())->transform());
    container->SetSizeDelta({1280.0f, 720.0f});
    engine::GameObject* holder = engine::GameObject::CreateWith<engine::RectTransform>("Holder", container);
    auto* mover = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>("Mover", container)->transform());
    engine::GameObject* icon = engine::GameObject::CreateWith<engine::RectTransform>("Icon", mover);
    // The component sits on an object that neither moves, turns nor hides. With the three
    // references set, each effect goes to its own object, and a mix-up between them shows in the
    // checks below.
    auto* pointer = holder->AddComponent<game::OnScreenPointer>();
    pointer->pointerContainer = container;
    pointer->movableTransform = mover;
    pointer->rotatableTransform = icon->transform();
    pointer->pointerVisual = mover->gameObject();
    pointer->Construct({&source}, {updater});
    PlaceAtScreenOffset({0.0f, -720.0f});
    StepSeconds(0.6f);
    EXPECT_TRUE(holder->activeSelf()) << "its own object is not the visual";
    EXPECT_TRUE(mover->gameObject()->activeSelf());
    ExpectNear(mover->anchoredPosition(), {0.0f, -310.0f}, 0.01f, "the mover moves");
    const Vector3 up = icon->transform()->localRotation() * Vector3::up();
    ExpectNear({up.x, up.y}, {0.0f, -1.0f}, 1e-4f, "the icon turns");
    const Vector3 moverUp = mover->localRotation() * Vector3::up();
    ExpectNear({moverUp.x, moverUp.y}, {0.0f, 1.0f}, 1e-6f, "the mover does not turn");

    pointer->rotateTowardsTarget = false;
    // The icon still points down from the previous step. Setting it back to no rotation makes any
    // further turning visible.
    icon->transform()->SetLocalRotation(engine::Quaternion::identity());
    PlaceAtScreenOffset({1440.0f, 0.0f});
    StepSeconds(0.6f);
    ExpectNear(mover->anchoredPosition(), {590.0f, 0.0f}, 0.01f, "still moves");
    const Vector3 still = icon->transform()->localRotation() * Vector3::up();
    ExpectNear({still.x, still.y}, {0.0f, 1.0f}, 1e-6f, "no turning when switched off");

    // The source stays connected but answers null, and the next check hides the visual. Having no
    // source at all is a different case, in which the last target is kept.
    source.target = nullptr;
    StepSeconds(0.6f);
    EXPECT_FALSE(mover->gameObject()->activeSelf()) << "no target: hidden";
}

TEST_F(OnScreenPointerTest, TheTargetSourceIsAskedOnlyAtChecksAndCanBeReplaced) {
    struct CountingTarget : game::IGetTarget {
        engine::Transform* target = nullptr;
        // The counter is mutable because GetTarget is const and still has to record each call.
        mutable int calls = 0;
        engine::Transform* GetTarget() const override {
            ++calls;
            return target;
        }
    };
    CountingTarget counting;
    engine::Transform* other = engine::GameObject::Create("Other")->transform();
    other->SetPosition({-20.0f, 0.0f, 0.0f});
    counting.target = other;
    game::OnScreenPointer* pointer = Build();
    PlaceAtScreenOffset({1440.0f, 0.0f});
    Step();
    // The source is replaced after the pointer has started. The new target is on the left and the
    // old one on the right, so the arrow's side tells which source was used.
    pointer->SetTarget(&counting);
    StepSeconds(2.0f);
    // Two seconds at half-second intervals make four checks; one more or less depends on where in
    // the interval the replacement happened.
    EXPECT_GE(counting.calls, 3);
    EXPECT_LE(counting.calls, 5) << "every half second, not every frame";
    EXPECT_EQ(pointer->CurrentTarget(), other);
    ExpectNear(arrow->anchoredPosition(), {-590.0f, 0.0f}, 0.01f, "the new source's target");

    pointer->SetTarget(nullptr);
    StepSeconds(1.0f);
    EXPECT_EQ(pointer->CurrentTarget(), other) << "without a source the target stays as it was";
}

TEST_F(OnScreenPointerTest, ATargetSwitchedOffIsDroppedAtOnce) {
    game::OnScreenPointer* pointer = Build();
    PlaceAtScreenOffset({1440.0f, 0.0f});
    Step(); // started: hidden
    ASSERT_TRUE(StepUntil([&] { return arrowObject->activeSelf(); }, 100));
    target->gameObject()->SetActive(false); // a bot back in its pool
    // One frame is much shorter than the check interval, so the target's active state must be
    // looked at on each tick, not just at checks.
    Step();
    EXPECT_EQ(pointer->CurrentTarget(), nullptr);
    EXPECT_FALSE(arrowObject->activeSelf());
}

TEST_F(OnScreenPointerTest, RoundTicksAllocateNothing) {
    Build();
    PlaceAtScreenOffset({1440.0f, 300.0f});
    Step(); // started: hidden
    // Waiting until the arrow is shown gets start-up and the first check out of the way, so
    // one-time allocations do not count.
    ASSERT_TRUE(StepUntil([&] { return arrowObject->activeSelf(); }, 100));
    std::size_t allocations = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Time is advanced by hand instead of through a full frame step, which would bring in work
        // from other systems.
        engine::Time::BeginFrame(FRAME);
        // Switching between 300 above and 300 below changes the result on each tick, so position
        // and rotation must be computed anew every time.
        PlaceAtScreenOffset({1440.0f, frame % 2 ? 300.0f : -300.0f});
        // The counter is created after the target has been moved and read straight after the call,
        // so it covers the updater's tick and nothing of the test's own work.
        testsupport::AllocationCounter counter;
        updater->OnUpdate().Invoke();
        allocations += counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // The arrow is still shown at the end, so the ticks were doing real work and the zero does not
    // come from an idle pointer.
    EXPECT_TRUE(arrowObject->activeSelf());
}

} // namespace
