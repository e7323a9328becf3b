/*
 * Renders small 3D scenes offscreen and checks them through screenshot pixels and the renderer's
 * frame statistics. The fixture's helpers place a camera, a light and spheres in the world, and
 * the draw then picks them up from there. Expected positions are mostly obtained by projecting
 * world points through the camera, not by fixed coordinates. Sphere gives its objects one common
 * mesh and material, which is what lets the tests count batches; a test that needs a different
 * look swaps either one on the returned renderer.
 */
#include "RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;
using rendertest::Pixel;
using rendertest::Screenshot;

namespace {

class SceneRenderTest : public rendertest::OffscreenFixture {
protected:
    int Width() const override { return 320; }
    int Height() const override { return 240; }

    // The default position looks along +z at the origin from ten units away. The dark background
    // is about 26 per channel, well below the thresholds used for lit surfaces.
    Camera* MakeCamera(const Vector3& position = {0, 0, -10}) {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag(Camera::MAIN_CAMERA_TAG);
        object->transform()->SetPosition(position);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetBackgroundColor({0.1f, 0.1f, 0.1f, 1.0f});
        return camera;
    }

    Light* MakeLight(const Vector3& euler) {
        GameObject* object = GameObject::Create("Sun");
        object->transform()->SetEulerAngles(euler);
        return object->AddComponent<Light>();
    }

    // The colour is set on the renderer and not on the common material, so differently coloured
    // spheres can still share a batch.
    MeshRenderer* Sphere(const Vector3& position, const Color& color, float scale = 2.0f) {
        GameObject* object = GameObject::Create("Sphere");
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale(Vector3::one() * scale);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(sphereMesh);
        renderer->SetMaterial(material);
        renderer->SetColor("_BaseColor", color);
        // Without smoothness there is no bright highlight that could wash out the colour being
        // checked.
        renderer->SetFloat("_Smoothness", 0.0f);
        return renderer;
    }

    // Held by the fixture so that each sphere refers to the same mesh and material; separate
    // copies would split the batches.
    std::shared_ptr<Mesh> sphereMesh = Mesh::Sphere();
    std::shared_ptr<Material> material = std::make_shared<Material>();
};

// Sum of the colour channels, from 0 to 765.
int Brightness(const Pixel& p) { return p[0] + p[1] + p[2]; }

TEST_F(SceneRenderTest, LitSpheresParticlesAndTextShowInTheScreenshot) {
    Camera* camera = MakeCamera();
    MakeLight({40, 30, 0}); // from the upper left, behind the camera
    const Vector3 red{-3.5f, 1.0f, 0.0f};
    const Vector3 green{0.0f, 1.0f, 0.0f};
    const Vector3 blue{3.5f, 1.0f, 0.0f};
    Sphere(red, {0.9f, 0.1f, 0.1f, 1});
    Sphere(green, {0.1f, 0.9f, 0.1f, 1});
    Sphere(blue, {0.1f, 0.2f, 0.95f, 1});

    GameObject* burstObject = GameObject::Create("Burst");
    burstObject->transform()->SetPosition({-3.0f, -2.6f, 0.0f});
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    ParticleSystemSettings settings;
    settings.looping = false;
    settings.duration = 1.0f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {ParticleBurst{0.0f, FloatRange(60.0f)}};
    settings.shape = ParticleShape::Sphere;
    settings.radius = 0.8f;
    // Motionless particles with a long life stay in a ball of radius 0.8 around the emitter, where
    // the pixel count below looks for them.
    settings.startSpeed = FloatRange(0.0f);
    settings.startLifetime = FloatRange(5.0f);
    settings.startSize = FloatRange(0.5f);
    settings.startColor = {1.0f, 0.85f, 0.1f, 1.0f};
    burst->SetSettings(settings);
    burst->Play();
    // Drawing a frame does not advance the particles, so the burst is fired by simulating a moment
    // by hand.
    burst->Simulate(0.1f);
    ASSERT_EQ(burst->particleCount(), 60);

    GameObject* textObject = GameObject::Create("Label");
    textObject->transform()->SetPosition({2.5f, -2.6f, 0.0f});
    auto* text = textObject->AddComponent<TextMesh>();
    ASSERT_NE(text->font(), nullptr) << "DejaVu Sans is missing";
    text->SetText("HELLO");
    text->SetCharacterSize(1.2f);
    text->SetColor(Color::white());

    const Screenshot shot = DrawAndCapture();
    ASSERT_NE(shot.data, nullptr);

    // Each sphere shows its own colour at its centre, and is lit from the upper left.
    struct SphereCase {
        Vector3 centre;
        int channel;
    };
    for (const SphereCase& c : {SphereCase{red, 0}, SphereCase{green, 1}, SphereCase{blue, 2}}) {
        SCOPED_TRACE(c.channel);
        const Vector3 s = camera->WorldToScreenPoint(c.centre);
        const Pixel centre = shot.AtScreen(s.x, s.y);
        for (int other = 0; other < 3; ++other) {
            if (other == c.channel) continue;
            // The sphere's own channel must lead both others by a clear margin, which a grey or
            // unlit pixel would not do.
            EXPECT_GT(centre[static_cast<std::size_t>(c.channel)], centre[static_cast<std::size_t>(other)] + 60);
        }
        // At scale 2 the sphere has radius 1. Both offsets are 0.9 long and mirror each other in x
        // and y, so they sample its front at the upper left and the lower right.
        const Vector3 lit = camera->WorldToScreenPoint(c.centre + Vector3{-0.6f, 0.6f, -0.3f});
        const Vector3 shade = camera->WorldToScreenPoint(c.centre + Vector3{0.6f, -0.6f, -0.3f});
        EXPECT_GT(Brightness(shot.AtScreen(lit.x, lit.y)), Brightness(shot.AtScreen(shade.x, shade.y)) + 40)
            << "the side facing the light is not brighter";
    }
    // Between the spheres: the camera's background.
    const Vector3 gap = camera->WorldToScreenPoint({1.75f, 1.0f, 0.0f});
    EXPECT_LT(Brightness(shot.AtScreen(gap.x, gap.y)), 3 * 40);

    // The burst: yellow pixels around its centre.
    const Vector3 b = camera->WorldToScreenPoint({-3.0f, -2.6f, 0.0f});
    // Counts in a window of 51 x 51 pixels, since the random placement makes any single pixel
    // unreliable.
    int yellow = 0;
    for (int dy = -25; dy <= 25; ++dy) {
        for (int dx = -25; dx <= 25; ++dx) {
            const Pixel p = shot.AtScreen(b.x + static_cast<float>(dx), b.y + static_cast<float>(dy));
            if (p[0] > 150 && p[1] > 120 && p[2] < 90) ++yellow;
        }
    }
    EXPECT_GT(yellow, 100);

    // The text: white glyph pixels, with dark gaps between strokes.
    const Vector3 t = camera->WorldToScreenPoint({2.5f, -2.6f, 0.0f});
    // Of the 81 x 25 pixels around the label, enough must be white for strokes and enough dark for
    // gaps; a solid white block would fail the second count.
    int white = 0;
    int dark = 0;
    for (int dy = -12; dy <= 12; ++dy) {
        for (int dx = -40; dx <= 40; ++dx) {
            const Pixel p = shot.AtScreen(t.x + static_cast<float>(dx), t.y + static_cast<float>(dy));
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
            if (Brightness(p) < 120) ++dark;
        }
    }
    EXPECT_GT(white, 60);
    EXPECT_GT(dark, 300);

    // Three renderers sharing a mesh and a material: one instanced draw.
    EXPECT_EQ(renderer.lastFrameStats().batches, 1);
    EXPECT_EQ(renderer.lastFrameStats().instances, 3);
    EXPECT_EQ(renderer.lastFrameStats().particles, 60);
    EXPECT_EQ(renderer.lastFrameStats().texts, 1);
}

TEST_F(SceneRenderTest, ScreenImagesDrawOverTheSceneAndNoCameraLeavesTheClearColour) {
    {
        platform.SetClearColor({0.0f, 0.2f, 0.4f, 1.0f});
        // This sphere stays in the world and is the one seen beside the overlay in the second
        // frame.
        Sphere({0, 0, 0}, Color::red());
        const Screenshot shot = DrawAndCapture(); // no camera: only the clear colour
        ASSERT_NE(shot.data, nullptr);
        EXPECT_EQ(shot.At(160, 120), (Pixel{0, 51, 102, 255}));
    }
    MakeCamera();
    // Without rotation the light shines along +z, the way the camera looks, so the visible side is
    // fully lit.
    MakeLight({0, 0, 0});
    auto* image = GameObject::Create("Overlay")->AddComponent<ScreenImage>();
    image->SetColor(Color::white());
    // Covers columns 0 to 159, so the samples at 150 and 170 lie on either side of its edge, both
    // within the sphere.
    image->SetRect({0.0f, 0.0f, 0.5f, 1.0f}); // the left half
    const Screenshot shot = DrawAndCapture();
    ASSERT_NE(shot.data, nullptr);
    EXPECT_EQ(shot.At(150, 120), (Pixel{255, 255, 255, 255})); // over the sphere's left half
    const Pixel right = shot.At(170, 120);
    EXPECT_GT(right[0], 150);                                  // the sphere, lit head-on
    EXPECT_LT(right[1], 60);
}

TEST_F(SceneRenderTest, DrawCallsCountBatchesNotRenderers) {
    MakeCamera({0, 0, -30});
    auto cube = Mesh::Box();
    auto otherMaterial = std::make_shared<Material>();
    // 15 rows of 20 small spheres with a common mesh and material, which form one batch.
    for (int i = 0; i < 300; ++i) Sphere({static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 0}, Color::white(), 0.5f);
    // Swapping the material puts these five in a second batch, and swapping the mesh below puts
    // the next five in a third.
    for (int i = 0; i < 5; ++i) Sphere({static_cast<float>(i), 9, 0}, Color::white(), 0.5f)->SetMaterial(otherMaterial);
    for (int i = 0; i < 5; ++i) Sphere({static_cast<float>(i), 10, 0}, Color::white(), 0.5f)->SetMesh(cube);
    Sphere({0, 0, -100}, Color::white()); // behind the camera: culled
    DrawAndCapture();
    EXPECT_EQ(renderer.lastFrameStats().batches, 3);
    EXPECT_EQ(renderer.lastFrameStats().drawCalls, 3);
    // 300 + 5 + 5 drawn; the culled sphere is counted separately.
    EXPECT_EQ(renderer.lastFrameStats().instances, 310);
    EXPECT_EQ(renderer.lastFrameStats().culled, 1);
}

TEST_F(SceneRenderTest, CameraDrawsIntoARenderTextureAndUnlitAndMorphedMeshesDraw) {
    Camera* camera = MakeCamera();
    auto target = std::make_shared<RenderTexture>(64, 48);
    camera->SetTargetTexture(target);
    camera->SetOrthographic(true);
    // The size is half the visible height, so 4 units fill 48 rows at 12 pixels per unit. The
    // texture is about 5.3 units wide, enough to show the objects at x -1.5 and 1.5.
    camera->SetOrthographicSize(2.0f);
    auto unlit = std::make_shared<Material>("Unlit");
    // The helper's green stays on the renderer when its mesh and material are replaced, and the
    // exact colour check relies on that.
    MeshRenderer* quad = Sphere({-1.5f, 0, 0}, {0.0f, 1.0f, 0.0f, 1.0f}, 1.0f);
    quad->SetMesh(Mesh::Box());
    quad->SetMaterial(unlit);

    // A plane squashed by a blend shape that moves every vertex 1 up: morphed at weight 100.
    auto plane = Mesh::Quad();
    // A blend shape needs one offset per vertex, or AddBlendShape refuses it.
    BlendShape lift{"lift", std::vector<Vector3>(static_cast<std::size_t>(plane->vertexCount()), Vector3{0, 1, 0}), {}};
    ASSERT_TRUE(plane->AddBlendShape(lift));
    GameObject* skinnedObject = GameObject::Create("Skinned");
    skinnedObject->transform()->SetPosition({1.5f, -1.0f, 0});
    auto* skinned = skinnedObject->AddComponent<SkinnedMeshRenderer>();
    skinned->SetMesh(plane);
    skinned->SetMaterial(unlit);
    skinned->SetColor("_BaseColor", {1, 0, 1, 1});
    skinned->SetBlendShapeWeight(0, 100.0f);

    // The frame is drawn without taking a screenshot, because the camera's picture goes to the
    // texture and is read back from there.
    platform.BeginFrame();
    renderer.Render();
    platform.EndFrame();
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(renderer.ReadPixels(*target, pixels));
    ASSERT_EQ(pixels.size(), 64u * 48u * 4u);
    // Four bytes per pixel, rows from the top. Screen points count from the bottom, hence the 47
    // minus y below: the lifted centre projects to x 50, y 24 and is read from row 23.
    auto at = [&pixels](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4;
        return Pixel{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    };
    const Vector3 box = camera->WorldToScreenPoint({-1.5f, 0, 0});
    EXPECT_EQ(at(static_cast<int>(box.x), 47 - static_cast<int>(box.y)), (Pixel{0, 255, 0, 255})); // unlit: exact colour
    const Vector3 lifted = camera->WorldToScreenPoint({1.5f, 0.0f, 0});  // moved up from -1 to 0 by the blend shape
    EXPECT_EQ(at(static_cast<int>(lifted.x), 47 - static_cast<int>(lifted.y)), (Pixel{255, 0, 255, 255}));
    // The quad is one unit high, so unmorphed it would span y -1.5 to -0.5 and cover this point.
    // Lifted, it spans -0.5 to 0.5 and leaves it free.
    const Vector3 unmoved = camera->WorldToScreenPoint({1.5f, -1.4f, 0});
    EXPECT_NE(at(static_cast<int>(unmoved.x), 47 - static_cast<int>(unmoved.y)), (Pixel{255, 0, 255, 255}));
}

} // namespace
