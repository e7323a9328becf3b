#include "game/WexoToolKit/ToolkitTestFixture.h"
#include "game/support/LayoutCheck.h"

#include "game/WexoToolKit/UIElements/Subscriptions/RemoteOfferScreenBuilder.h"
#include "game/WexoToolKit/UIElements/Subscriptions/SubscriptionViewsSetup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/Prefab.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace game::testing {
namespace {

using testsupport::LayoutCheck;
using testsupport::LayoutRules;

struct WindowSize {
    int width;
    int height;
};

std::string Name(const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The panel inside the window, its texts and buttons apart (the carousel's own parts too).
const LayoutRules OFFER_RULES{{}, {{"SafeArea/Holder", {}}}, {"SafeArea/Holder"}};
const LayoutRules CAROUSEL_RULES{{}, {{"SafeArea/Holder", {}}, {"SafeArea/Holder/Carousel", {"Page1", "Page2"}}}, {"SafeArea/Holder"}};

// The shipped downloadable offer screen's description, as the bundle server delivers it.
nlohmann::json ShippedRemoteScreen() {
    std::ifstream file(std::string(COILFRAY_ASSETS_DIR) + "/OfferBundles/subscriptionbundle.json");
    return nlohmann::json::parse(file)["assets"]["SubscriptionRemoteTemplate"];
}

// Each offer screen the toolkit can show, in a window of each size: no text or button runs into
// another or out of the window.
class OfferScreensLayoutTest : public ToolkitTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        engine::Screen::SetSize(GetParam().width, GetParam().height);
    }

    void TearDown() override {
        ToolkitTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }

    void Expect(const std::string& prefab, const LayoutRules& rules, const std::string& name) {
        engine::GameObject* screen = engine::Prefab::Instantiate(prefab);
        ASSERT_NE(screen, nullptr) << name;
        Step(90); // the panel and its late buttons grow in
        LayoutCheck::Check(screen, rules, name + " at " + Name(GetParam()));
        engine::GameObject::Destroy(screen);
        Step();
    }
};

TEST_P(OfferScreensLayoutTest, EveryOfferScreenFitsTheWindow) {
    Expect(SubscriptionViewPrefabs::UNIVERSAL_VIEW, OFFER_RULES, "the universal offer");
    Expect(SubscriptionViewPrefabs::PRIVACY_VIEW, OFFER_RULES, "the privacy offer");
    std::string error;
    const nlohmann::json withPages = ShippedRemoteScreen();
    ASSERT_TRUE(withPages.contains("pages"));
    const engine::PrefabReference remote = RemoteOfferScreenBuilder::Register("subscriptionbundle", "Shipped", withPages, error);
    ASSERT_TRUE(remote.IsSet()) << error;
    Expect(remote.name, CAROUSEL_RULES, "the downloaded offer");
    nlohmann::json withoutPages = withPages;
    withoutPages.erase("pages");
    const engine::PrefabReference plain = RemoteOfferScreenBuilder::Register("subscriptionbundle", "Plain", withoutPages, error);
    ASSERT_TRUE(plain.IsSet()) << error;
    Expect(plain.name, OFFER_RULES, "the downloaded offer without pages");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, OfferScreensLayoutTest,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{800, 700}, WindowSize{720, 1280}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return Name(info.param); });

} // namespace
} // namespace game::testing
