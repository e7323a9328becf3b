/*
 * Draws the world-space effects in a row into an offscreen image and checks that pixels light up
 * around each one. The effects are placed and started first, then simulated by hand for a few
 * short steps, and only then drawn once. Each place is turned into a screen position by the same
 * camera that drew the picture. Effects that draw in screen space are destroyed and take no place
 * in the row.
 */
#include "engine/render/RenderTestSupport.h"

#include "game/GameSetup.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"
#include "game/Scripts/Helpers/FxManager/FxSettings.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"

using namespace engine;

namespace {

// Every world-space effect drawn offscreen a moment after it starts: each shows up where it plays.
class FxRenderTest : public rendertest::OffscreenFixture {
protected:
    int Width() const override { return 480; }
    int Height() const override { return 160; }
    void SetUp() override {
        OffscreenFixture::SetUp();
        // A skip in the base SetUp() only leaves that function, so it has to be checked here
        // before more is set up.
        if (IsSkipped()) return;
        AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
        game::RegisterGame();
    }
    void TearDown() override {
        OffscreenFixture::TearDown();
        // These registrations are global and outlive the fixture, so they are cleared for the
        // tests that follow, after the base has taken down its own state.
        SceneManagerTestAccess::ClearRegistrations();
        PrefabTestAccess::Clear();
        AssetRegistryTestAccess::Clear();
    }
};

TEST_F(FxRenderTest, EveryWorldEffectDrawsWhereItPlays) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->transform()->SetPosition({0, 0, -14});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor({0.05f, 0.05f, 0.08f, 1});
    camera->SetOrthographic(true);
    // The size is half the height, so 2.5 gives 5 units; the 480 by 160 image is three times as
    // wide, which gives 15.
    camera->SetOrthographicSize(2.5f); // 15 x 5 world units

    auto* settings = AssetRegistry::Load<game::FxSettings>(game::FxSettings::DefaultPath);
    ASSERT_NE(settings, nullptr);
    std::vector<Vector3> places;
    float x = -6.5f;
    for (const game::FxData& data : settings->fxDatas) {
        GameObject* effect = Prefab::Instantiate(data.template_.name);
        ASSERT_NE(effect, nullptr);
        auto* system = effect->GetComponent<ParticleSystem>();
        if (!system || system->drawsInScreenSpace()) {
            GameObject::Destroy(effect);
            continue;
        }
        effect->transform()->SetPosition({x, 0, 0});
        places.push_back({x, 0, 0});
        // Eight places run from -6.5 to 6.45, inside the visible 7.5 on either side. At 32 pixels
        // per unit they lie about 59 pixels apart, so the 41 pixel wide search windows do not
        // overlap.
        x += 1.85f;
        effect->GetComponent<game::Particle>()->Play();
    }
    // The exact count guards the layout as well: a ninth effect would stand at 8.3, outside the
    // picture.
    ASSERT_EQ(places.size(), 8u);
    for (int frame = 0; frame < 6; ++frame) {
        // No frames are stepped here, so the systems are moved on directly, 6 times 0.02 or 0.12
        // seconds in total.
        for (ParticleSystem* system : ParticleSystem::ActiveSystems()) system->Simulate(0.02f);
    }
    const rendertest::Screenshot shot = DrawAndCapture();
    ASSERT_NE(shot.data, nullptr);
    for (const Vector3& place : places) {
        SCOPED_TRACE(place.x);
        const Vector3 s = camera->WorldToScreenPoint(place);
        int lit = 0;
        for (int dy = -20; dy <= 20; ++dy) {
            for (int dx = -20; dx <= 20; ++dx) {
                const rendertest::Pixel p = shot.AtScreen(s.x + static_cast<float>(dx), s.y + static_cast<float>(dy));
                // The limit has to stay above the summed background colour, or an empty place
                // would count as lit.
                if (p[0] + p[1] + p[2] > 150) ++lit;
            }
        }
        EXPECT_GT(lit, 20);
    }
}

} // namespace
