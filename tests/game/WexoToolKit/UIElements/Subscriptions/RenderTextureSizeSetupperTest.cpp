/*
 * Checks that a camera's render texture is brought to the screen size when its object becomes
 * active. The tests fix the screen at 1280x720, attach a texture to a camera, then activate the
 * object or call the resize directly. The texture is resized in place, so the camera keeps the
 * same one. With no texture or no camera there is nothing to resize, and the missing camera is
 * logged.
 */
#include "game/WexoToolKit/UIElements/Subscriptions/RenderTextureSizeSetupper.h"

#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace game::testing {
namespace {

using SubscriptionScreenServerData::AnimatedIt1::Scripts::RenderTextureSizeSetupper;

// Gives each test a known screen size. The size is shared engine state that outlives a test, so
// the previous one is saved in SetUp and put back in TearDown.
class RenderTextureSizeSetupperTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        _savedWidth = engine::Screen::width();
        _savedHeight = engine::Screen::height();
        engine::Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        engine::Screen::SetSize(_savedWidth, _savedHeight);
        ToolkitTest::TearDown();
    }

private:
    int _savedWidth = 0;
    int _savedHeight = 0;
};

TEST_F(RenderTextureSizeSetupperTest, TheCamerasTextureTakesTheScreenSizeWhenTheObjectIsCreated) {
    struct Case {
        int width;
        int height;
    };
    // Both dimensions wrong, only the height wrong, and already right: each has to end at
    // 1280x720.
    const Case cases[] = {{256, 256}, {1280, 256}, {1280, 720}};
    for (const Case& c : cases) {
        auto texture = std::make_shared<engine::RenderTexture>(c.width, c.height);
        engine::GameObject* object = engine::GameObject::Create("CharacterCamera");
        // The object stays inactive while it is put together, so the component first runs on
        // activation, when the camera and its texture are already in place.
        object->SetActive(false);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetTargetTexture(texture);
        object->AddComponent<RenderTextureSizeSetupper>();
        object->SetActive(true);
        EXPECT_EQ(texture->width(), 1280) << c.width << "x" << c.height;
        EXPECT_EQ(texture->height(), 720) << c.width << "x" << c.height;
        EXPECT_EQ(camera->targetTexture(), texture) << "the camera draws into the same texture";
    }
}

TEST_F(RenderTextureSizeSetupperTest, ATextureAlreadyAtTheSizeIsLeftAlone) {
    auto texture = std::make_shared<engine::RenderTexture>(1280, 720);
    // The version serves as a change counter: equal before and after means the texture was not
    // remade, which its width and height alone could not show.
    const auto version = texture->version();
    engine::GameObject* object = engine::GameObject::Create("CharacterCamera");
    // This object has no camera, so the texture is touched only by the direct calls below.
    auto* setupper = object->AddComponent<RenderTextureSizeSetupper>();
    setupper->ResizeRenderTexture(texture, 1280, 720);
    EXPECT_EQ(texture->version(), version);
    setupper->ResizeRenderTexture(texture, 640, 360);
    EXPECT_EQ(texture->width(), 640);
    EXPECT_NE(texture->version(), version) << "a new size remakes the GPU copy";
}

TEST_F(RenderTextureSizeSetupperTest, ACameraWithoutATextureAndAnObjectWithoutACameraChangeNothing) {
    engine::GameObject* withCamera = engine::GameObject::Create("ScreenCamera");
    withCamera->SetActive(false);
    auto* camera = withCamera->AddComponent<engine::Camera>();
    withCamera->AddComponent<RenderTextureSizeSetupper>();
    withCamera->SetActive(true);
    EXPECT_EQ(camera->targetTexture(), nullptr);
    engine::GameObject* bare = engine::GameObject::Create("NoCamera");
    // Added to an active object, the component runs at once, so the error is already logged when
    // the next line looks for it.
    bare->AddComponent<RenderTextureSizeSetupper>();
    EXPECT_TRUE(Contains(errorLines, "[RenderTextureSizeSetupper] NoCamera has no camera"));
}

} // namespace
} // namespace game::testing
