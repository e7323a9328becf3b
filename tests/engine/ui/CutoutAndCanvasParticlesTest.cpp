/*
 * Builds small interface scenes on an 800 x 600 screen and checks the result by hand-worked
 * geometry: the area of the cutout and shine meshes, the screen positions of canvas particles, and
 * whether a pointer hits the overlay or goes through its hole. The fixture sets the screen size
 * before it makes the canvas, then resets the world and sets 1280 x 720 after each test. Meshes
 * are read only after an explicit rebuild, because most of these tests run no frame of their own.
 * The pointer test at the end uses the same setup and asks the canvas for its hits instead of
 * reading vertices.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasParticleSystem.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class CanvasEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(800, 600);
        canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    }
    void TearDown() override {
        World::Reset();
        Screen::SetSize(1280, 720);
    }

    // The cast relies on CreateWith<RectTransform> having made the object's transform a
    // RectTransform. Anchors and pivot stay at their defaults, under which the tests read a
    // position as the offset from the parent's centre.
    RectTransform* Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    // Twice the area of the quads' triangles (0,1,2) and (0,2,3), summed.
    static float Area(const std::vector<UiVertex>& quads) {
        // The cross product is halved to give a triangle's area, and its absolute value is taken
        // so that the winding order of a quad cannot make areas cancel out.
        auto tri = [](const UiVertex& a, const UiVertex& b, const UiVertex& c) {
            return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        };
        float area = 0.0f;
        // Writing the bound as i + 3 < size keeps an empty mesh at area 0; size - 3 would wrap
        // round, as the type is unsigned. Vertices left over after the last full quad are not
        // counted.
        for (std::size_t i = 0; i + 3 < quads.size(); i += 4) area += tri(quads[i], quads[i + 1], quads[i + 2]) + tri(quads[i], quads[i + 2], quads[i + 3]);
        return area;
    }

    Canvas* canvas = nullptr;
};

TEST_F(CanvasEffectsTest, TheCutoutLeavesAHoleWhereItsShapeIsAndFollowsIt) {
    RectTransform* overlay = Rect("Overlay", canvas->transform(), {0, 0}, {400, 300});
    RectTransform* window = Rect("Window", canvas->transform(), {50, -20}, {100, 60});
    auto* cutout = overlay->gameObject()->AddComponent<CutoutMask>();
    cutout->SetShape(window);
    // No frame has run at this point, so the canvas pass and the mesh rebuild are called by hand,
    // in this order, before the mesh is read.
    Canvas::ForceUpdateCanvases();
    cutout->RebuildMeshIfNeeded();
    // The window lies wholly inside the overlay, so its full 6000 comes off 120000 and leaves
    // 114000.
    EXPECT_NEAR(Area(cutout->mesh()), 400.0f * 300.0f - 100.0f * 60.0f, 1.0f);
    // The type needs its namespace here, because inside the fixture plain Rect names the helper
    // method.
    const engine::Rect hole = cutout->hole();
    EXPECT_NEAR(hole.center().x, 50.0f, 1e-3f);
    EXPECT_NEAR(hole.center().y, -20.0f, 1e-3f);
    // The 1e-3 margin lets vertices lie on the hole's edges, where the pieces around it meet it,
    // and rejects those further in.
    for (const UiVertex& v : cutout->mesh()) {
        // No corner strictly inside the hole.
        const bool inside = v.x > hole.xMin() + 1e-3f && v.x < hole.xMax() - 1e-3f && v.y > hole.yMin() + 1e-3f && v.y < hole.yMax() - 1e-3f;
        EXPECT_FALSE(inside) << v.x << "," << v.y;
    }
    // Texture coordinates follow the cut: the hole's left edge at x = 0 maps to u = 0.5.
    bool found = false;
    for (const UiVertex& v : cutout->mesh()) {
        if (std::abs(v.x - hole.xMin()) < 1e-3f) {
            EXPECT_NEAR(v.u, (hole.xMin() + 200.0f) / 400.0f, 1e-4f);
            found = true;
        }
    }
    // Without this check the texture test above could pass by never meeting a vertex on the hole's
    // left edge.
    EXPECT_TRUE(found);

    // A shape half outside the image cuts only what overlaps; moving it moves the hole.
    window->SetAnchoredPosition({200, 0});
    // Nothing is set on the cutout after the window moves: an update and a late update have to be
    // enough for it to notice the new place before the rebuild.
    World::Instance().RunUpdate();
    World::Instance().RunLateUpdate();
    cutout->RebuildMeshIfNeeded();
    // The window now spans x from 150 to 250 while the overlay ends at 200, so only 50 of its 100
    // units of width are cut out.
    EXPECT_NEAR(Area(cutout->mesh()), 400.0f * 300.0f - 50.0f * 60.0f, 1.0f);
}

TEST_F(CanvasEffectsTest, TheShineBandStaysInsideItsRectAndIsOutOfSightAtBothEnds) {
    RectTransform* rect = Rect("Shine", canvas->transform(), {0, 0}, {200, 100});
    auto* shine = rect->gameObject()->AddComponent<ShineEffect>();
    for (float location : {0.0f, 1.0f}) {
        shine->SetLocation(location);
        shine->RebuildMeshIfNeeded();
        EXPECT_NEAR(Area(shine->mesh()), 0.0f, 1e-3f) << "location " << location;
    }
    shine->SetLocation(0.5f);
    shine->RebuildMeshIfNeeded();
    // The full band covers 0.25 * 200 * 100 = 5000. At locations 0 and 1 the area is 0, so the
    // band has to be cut off at the rectangle instead of being drawn beside it.
    EXPECT_NEAR(Area(shine->mesh()), 0.25f * 200.0f * 100.0f, 1.0f) << "a slanted band of a quarter of the width";
    for (const UiVertex& v : shine->mesh()) {
        EXPECT_GE(v.x, -100.0f - 1e-3f);
        EXPECT_LE(v.x, 100.0f + 1e-3f);
    }
}

TEST_F(CanvasEffectsTest, CanvasParticlesStartAtTheirRectangleAndFlyToTheTargetRectangle) {
    // With 2 pixels to a unit and the screen centre at (400, 300), the offer at (-150, -100) lands
    // on screen point (100, 100), and the icon at (150, 100) on (700, 500).
    canvas->SetScaleFactor(2.0f);
    RectTransform* from = Rect("Offer", canvas->transform(), {-150, -100}, {40, 40});
    RectTransform* icon = Rect("CoinIcon", canvas->transform(), {150, 100}, {40, 40});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(CanvasParticleSystem::ScreenPointOnCanvas(*icon).x, 700.0f, 1e-3f) << "screen centre + 150 units of 2 px";
    EXPECT_NEAR(CanvasParticleSystem::ScreenPointOnCanvas(*icon).y, 500.0f, 1e-3f);

    auto* system = GameObject::Create("Coins")->AddComponent<CanvasParticleSystem>();
    ParticleSystemSettings settings;
    settings.looping = false;
    // Playing starts by hand further down, once both the emitter and the target are set.
    settings.playOnAwake = false;
    settings.duration = 1.0f;
    // With no steady rate, the burst of 8 is the only source, which makes the particle count
    // exact.
    settings.rateOverTime = 0.0f;
    settings.bursts = {ParticleBurst{}};
    settings.bursts[0].count = FloatRange(8.0f);
    settings.startLifetime = FloatRange(1.0f);
    // No start speed and a point shape mean that the particles are not scattered at birth, so the
    // 1 pixel tolerance on their first position can hold.
    settings.startSpeed = FloatRange(0.0f);
    settings.shape = ParticleShape::Point;
    settings.simulationSpace = ParticleSimulationSpace::World;
    system->SetSettings(settings);
    system->SetEmitter(from);
    system->SetAttractorTarget(icon);
    system->Play();
    system->Simulate(0.02f);
    ASSERT_EQ(system->particleCount(), 8);
    for (const Particle& p : system->particles()) {
        EXPECT_NEAR(p.position.x, 100.0f, 1.0f) << "born at the offer's screen point";
        EXPECT_NEAR(p.position.y, 100.0f, 1.0f);
    }
    // The icon moves while they fly: they still reach it.
    icon->SetAnchoredPosition({100, 120});
    // Together with the first step this makes 47 steps of 0.02 s, or 0.94 s of a 1 s lifetime:
    // late enough to be near the target, early enough for the particles to be still alive.
    for (int i = 0; i < 46; ++i) system->Simulate(0.02f);
    // An empty particle list would let the loop below pass without checking anything.
    ASSERT_GT(system->particleCount(), 0);
    for (const Particle& p : system->particles()) {
        // The icon's new place (100, 120) is screen point (400 + 2 * 100, 300 + 2 * 120) = (600,
        // 540); its old one was (700, 500).
        const float toNew = std::hypot(p.position.x - 600.0f, p.position.y - 540.0f);
        const float toOld = std::hypot(p.position.x - 700.0f, p.position.y - 500.0f);
        EXPECT_LT(toNew, 100.0f) << "near the icon at 94 % of their life, from 630 px away";
        EXPECT_LT(toNew, toOld) << "heading for where the icon is now";
    }
}

} // namespace

namespace {

class CutoutPointerTest : public CanvasEffectsTest {};

TEST_F(CutoutPointerTest, ThePointerPassesThroughTheHoleOnlyWhenAskedAndFollowsTheShape) {
    // The canvas spans the 800 x 600 screen; its centre is (400, 300) on screen.
    RectTransform* overlay = Rect("Overlay", canvas->transform(), {0, 0}, {400, 300});
    RectTransform* window = Rect("Window", canvas->transform(), {50, -20}, {100, 60});
    auto* cutout = overlay->gameObject()->AddComponent<CutoutMask>();
    cutout->SetShape(window);
    // Updates the canvases before each raycast, so a shape moved just before counts without a
    // frame being run, and searches the whole hit list for the cutout, not just its first entry.
    auto overlayHit = [&](Vector2 point) {
        Canvas::ForceUpdateCanvases();
        std::vector<UiRaycastHit> hits;
        Canvas::RaycastAll(point, hits);
        for (const UiRaycastHit& hit : hits) {
            if (hit.graphic == cutout) return true;
        }
        return false;
    };
    struct Case {
        bool passes;
        Vector2 point;
        bool hit;
    };
    // On screen the overlay spans (200, 150) to (600, 450), and the hole spans (400, 250) to (500,
    // 310), centred on (450, 280).
    const Case cases[] = {
        {false, {450, 280}, true},  // the hole still takes the pointer by default
        {true, {450, 280}, false},  // the hole's centre
        {true, {402, 252}, false},  // just inside the hole's lower-left corner
        {true, {398, 280}, true},   // just left of the hole
        {true, {250, 400}, true},   // elsewhere on the overlay
        {true, {700, 300}, false},  // off the overlay altogether
    };
    for (const Case& c : cases) {
        cutout->SetPointerPassesHole(c.passes);
        EXPECT_EQ(overlayHit(c.point), c.hit) << "passes " << c.passes << " at " << c.point.x << "," << c.point.y;
    }
    cutout->SetPointerPassesHole(true);
    // The hole's centre moves to (400 - 100, 300 + 50) = (300, 350). Its old centre (450, 280) is
    // still on the overlay, so that point has to hit again.
    window->SetAnchoredPosition({-100, 50});
    EXPECT_TRUE(overlayHit({450, 280})) << "the old place of the hole takes the pointer again";
    EXPECT_FALSE(overlayHit({300, 350})) << "the pointer passes where the shape moved to";
}

} // namespace
