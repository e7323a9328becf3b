/*
 * Puts the consent switch of the settings through its states without a real dialog or ad SDK. The
 * view is built by hand and talks to the recording `consent` object inherited from AdsTest, whose
 * `calls` show what the switch asked for and whose `applied` flag stands for the answer in force.
 * A press on the button only asks; the picture and text change when the outcome comes back as an
 * event.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsTestSupport.h"

#include "game/WexoToolKit/UIElements/Consent/WebIndexingSettingsView.h"
#include "game/support/WebIndexingSettingsViewTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game::testing {
namespace {

class WebIndexingSettingsViewTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Both sprites lie on the same white texture, so the tests tell them apart by identity and
        // not by how they look.
        enabledSprite = engine::Sprite::Create(engine::Texture2D::White());
        disabledSprite = engine::Sprite::Create(engine::Texture2D::White());
    }

    WebIndexingSettingsView* MakeView() {
        engine::GameObject* object = engine::GameObject::Create("ConsentSwitch");
        // Kept inactive until the references are set, so that the view first becomes active with
        // its image, button, label and sprites in place.
        object->SetActive(false);
        auto* view = object->AddComponent<WebIndexingSettingsView>();
        using Access = WebIndexingSettingsViewTestAccess;
        Access::SetToggleView(*view, object->AddComponent<engine::Image>());
        Access::SetButtonReference(*view, engine::GameObject::Create("Button", object->transform())->AddComponent<engine::Button>());
        Access::SetInfo(*view, engine::GameObject::Create("Info", object->transform())->AddComponent<engine::Text>());
        Access::SetEnabledSprite(*view, enabledSprite);
        Access::SetDisabledSprite(*view, disabledSprite);
        object->SetActive(true);
        return view;
    }

    std::shared_ptr<engine::Sprite> enabledSprite;
    std::shared_ptr<engine::Sprite> disabledSprite;
};

TEST_F(WebIndexingSettingsViewTest, SwitchShowsTheStateAndAsksToChangeIt) {
    WebIndexingSettingsView* view = MakeView();
    EXPECT_FALSE(view->ConsentEnabled());
    EXPECT_EQ(WebIndexingSettingsViewTestAccess::ToggleView(*view)->sprite(), disabledSprite);
    EXPECT_EQ(WebIndexingSettingsViewTestAccess::Info(*view)->text(), "Enable to see fewer ads.");

    WebIndexingSettingsViewTestAccess::ButtonReference(*view)->Clicked.Invoke();
    EXPECT_EQ(consent->calls, std::vector<std::string>{"ShowDefaultView settings"});
    // The flag goes first and the event second: a view that reads the state when it hears the
    // event must find the new answer there.
    consent->applied = true;
    consent->OnAgree.Invoke("settings"); // the dialog's outcome reaches the view through the bus
    EXPECT_TRUE(view->ConsentEnabled());
    EXPECT_EQ(WebIndexingSettingsViewTestAccess::ToggleView(*view)->sprite(), enabledSprite);
    EXPECT_EQ(WebIndexingSettingsViewTestAccess::Info(*view)->text(), "When enabled, you will see fewer ads.");

    WebIndexingSettingsViewTestAccess::ButtonReference(*view)->Clicked.Invoke();
    EXPECT_EQ(consent->calls.back(), "ShowWarningPopUp") << "switching off asks for confirmation";

    // The answer changes behind the disabled view's back, so a view still listening would flip to
    // off. The call count stays at 2, one request to enable and one warning, which shows that the
    // button was let go as well.
    view->gameObject()->SetActive(false);
    consent->applied = false;
    Raise("ConsentDeclined");
    EXPECT_TRUE(view->ConsentEnabled()) << "a disabled view no longer listens";
    WebIndexingSettingsViewTestAccess::ButtonReference(*view)->Clicked.Invoke();
    EXPECT_EQ(consent->calls.size(), 2u);
}

} // namespace
} // namespace game::testing
