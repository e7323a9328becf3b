/*
 * Checks where the input blocker comes from and how it goes away. Instance() builds the view on
 * demand: from code while the settings name no template, otherwise from the named prefab, with
 * null as the answer when that prefab lacks the view. Hide() ends the blocking at once, and the
 * object itself is gone a frame later. Settings and registered prefabs are shared by the process,
 * so the fixture clears both after each test.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Purchases/InputBlockView.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game::testing {
namespace {

class InputBlockViewTest : public ToolkitTest {
protected:
    void TearDown() override {
        // A name left here would send the next test to a prefab that is no longer registered.
        SDKSettings::Instance().subscriptionSettings().InputBlockLoading.name.clear();
        engine::PrefabTestAccess::Clear();
        ToolkitTest::TearDown();
    }
};

TEST_F(InputBlockViewTest, WithoutATemplateAFullScreenBlockerCoversEverything) {
    InputBlockView* view = InputBlockView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(InputBlockView::Instance(), view) << "one live instance";
    view->Show();
    EXPECT_TRUE(InputBlockView::IsShown());
    auto* canvas = view->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), InputBlockView::SORTING_ORDER);
    auto* panel = view->gameObject()->GetComponentInChildren<engine::Image>();
    ASSERT_NE(panel, nullptr);
    // Without this flag the panel would cover the screen but let touches through to what lies
    // below.
    EXPECT_TRUE(panel->raycastTarget());

    // Taken before Hide() because the view pointer must not be used once its object is destroyed;
    // the reference can still be asked whether it is alive.
    engine::Ref<engine::GameObject> first(view->gameObject());
    view->Hide();
    EXPECT_FALSE(InputBlockView::IsShown());
    Step();
    EXPECT_FALSE(first.IsAlive());
    // A hidden view is not reused; the next call builds another one.
    InputBlockView* second = InputBlockView::Instance();
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second->gameObject(), first.Get());
}

TEST_F(InputBlockViewTest, TheSettingsTemplateIsUsedWhenItHoldsTheView) {
    int built = 0;
    engine::Prefab::Register("Test/InputBlock", [&built](engine::Transform* parent) {
        ++built;
        engine::GameObject* made = engine::GameObject::Create("CustomBlock", parent);
        made->AddComponent<InputBlockView>();
        return made;
    });
    SDKSettings::Instance().subscriptionSettings().InputBlockLoading.name = "Test/InputBlock";
    InputBlockView* view = InputBlockView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject()->name(), "CustomBlock");
    EXPECT_EQ(built, 1);
}

TEST_F(InputBlockViewTest, ATemplateWithoutTheViewBlocksNothingAndSaysSo) {
    engine::Prefab::Register("Test/Broken", [](engine::Transform* parent) { return engine::GameObject::Create("Broken", parent); });
    SDKSettings::Instance().subscriptionSettings().InputBlockLoading.name = "Test/Broken";
    // There is no fallback to the built-in blocker, so callers have to expect null and carry on
    // with input unblocked.
    EXPECT_EQ(InputBlockView::Instance(), nullptr);
    EXPECT_FALSE(InputBlockView::IsShown());
    EXPECT_TRUE(Contains(errorLines, "[InputBlockView] The template Test/Broken has no InputBlockView"));
}

} // namespace
} // namespace game::testing
