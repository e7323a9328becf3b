/*
 * Checks the purchase dialog that the mock provider draws on the debug overlay. Show opens it for
 * one product with callbacks that record the answer, and the tests press the overlay's buttons by
 * their label. The dialog component is a single shared instance, so both cases of the first test
 * run on the same object one after the other.
 */
#include "../../ToolkitTestFixture.h"

#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseProviderGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/DebugOverlay.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

class MockPurchaseProviderGUITest : public ToolkitTest {
protected:
    // Each callback writes its own word before the product id, so the record tells which of the
    // two ran and that it received the right product.
    void Show(MockPurchaseProviderGUI* gui) {
        gui->ShowPurchaseDialog(
            ProductData("no_ads", ProductType::NonConsumable), [this](const ProductData& p) { record.push_back("buy " + p.productId); },
            [this](const ProductData& p) { record.push_back("cancel " + p.productId); });
    }
    std::vector<std::string> record;
};

TEST_F(MockPurchaseProviderGUITest, EachButtonAnswersOnceAndClosesTheDialog) {
    struct Case {
        const char* button;
        const char* answer;
    };
    const Case cases[] = {{"Buy", "buy no_ads"}, {"Cancel", "cancel no_ads"}};
    for (const Case& c : cases) {
        // Both cases share the record, so the answer of the Buy case must be gone before Cancel is
        // compared.
        record.clear();
        MockPurchaseProviderGUI* gui = MockPurchaseProviderGUI::Instance();
        Show(gui);
        ASSERT_NE(engine::DebugOverlay::CurrentDialog(), nullptr);
        EXPECT_EQ(engine::DebugOverlay::CurrentDialog()->title, "Buy: no_ads");
        EXPECT_EQ(engine::DebugOverlay::CurrentDialog()->message, "Do you want to buy product: no_ads");
        EXPECT_TRUE(gui->showDialog);
        ASSERT_TRUE(engine::DebugOverlay::PressDialogButton(c.button));
        EXPECT_EQ(record, std::vector<std::string>{c.answer});
        EXPECT_FALSE(gui->showDialog);
        EXPECT_EQ(engine::DebugOverlay::CurrentDialog(), nullptr);
        // A second press finds no dialog and returns false, so one dialog cannot answer twice.
        EXPECT_FALSE(engine::DebugOverlay::PressDialogButton(c.button));
    }
}

TEST_F(MockPurchaseProviderGUITest, ThereIsOnlyEverOneAndItSurvivesSceneLoads) {
    MockPurchaseProviderGUI* first = MockPurchaseProviderGUI::Instance();
    EXPECT_EQ(first->gameObject()->name(), "MockPurchaseProviderGUI");
    EXPECT_EQ(first->gameObject()->scene(), engine::World::Instance().PersistentScene());
    // Adding the component by hand goes around Instance(), so the duplicate has to remove itself.
    // The Ref lets the test ask whether it is still alive afterwards.
    engine::Ref<MockPurchaseProviderGUI> second = engine::GameObject::Create("Another")->AddComponent<MockPurchaseProviderGUI>();
    // The duplicate is checked after a step, which gives its removal time to take effect.
    Step();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(MockPurchaseProviderGUI::Instance(), first);
}

} // namespace
} // namespace game::testing
