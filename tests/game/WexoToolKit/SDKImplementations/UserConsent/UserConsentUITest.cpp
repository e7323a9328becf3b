/*
 * Checks the consent popup by pressing its two buttons and watching the link opener, the callback
 * and the popup's lifetime. SetUp builds the popup by hand, giving it its buttons through a test
 * access class, and swaps the opener for one that records addresses. Each test then calls the
 * popup's own SetUp before pressing anything, because that call supplies the link and the
 * callback.
 */
#include "../../ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"
#include "game/WexoToolKit/SDKImplementations/UserConsent/UserConsentUI.h"
#include "game/support/UserConsentUITestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

class UserConsentUITest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ExternalLink::SetOpener([this](const std::string& url) { opened.push_back(url); });
        engine::GameObject* root = engine::GameObject::Create("UserConsent");
        popup = root->AddComponent<UserConsentUI>();
        // The popup is made in code and not from a prefab, so its button fields have to be filled
        // here before its SetUp connects them.
        UserConsentUITestAccess::SetContinue(*popup.Get(), engine::GameObject::Create("Continue", root->transform())->AddComponent<engine::Button>());
        UserConsentUITestAccess::SetPrivacyPolicy(*popup.Get(), engine::GameObject::Create("Privacy", root->transform())->AddComponent<engine::Button>());
    }
    void TearDown() override {
        // The recording opener refers to this fixture and must not stay installed after it.
        ExternalLink::SetOpener(nullptr);
        ToolkitTest::TearDown();
    }

    // A Ref can still be asked whether the popup lives after it was destroyed, which a plain
    // pointer could not answer.
    engine::Ref<UserConsentUI> popup;
    std::vector<std::string> opened;
};

TEST_F(UserConsentUITest, ThePrivacyLinkOpensAndThePopupStays) {
    int continued = 0;
    popup->SetUp("https://example.org/privacy", [&] { ++continued; });
    UserConsentUITestAccess::PrivacyPolicy(*popup.Get())->Clicked.Invoke();
    // Gives a wrongly requested close time to take effect before the popup is checked.
    Step();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(popup.IsAlive());
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(popup->gameObject()->scene(), engine::World::Instance().PersistentScene());
}

TEST_F(UserConsentUITest, ContinueRunsTheCallbackThenClosesThePopup) {
    bool aliveInCallback = false;
    // Notes the state from inside the callback. The popup closes itself only after the callback
    // returns, so code called there can still use it.
    popup->SetUp("https://example.org/privacy", [&] { aliveInCallback = popup.IsAlive(); });
    UserConsentUITestAccess::Continue(*popup.Get())->Clicked.Invoke();
    Step();
    EXPECT_TRUE(aliveInCallback);
    EXPECT_FALSE(popup.IsAlive());
}

TEST_F(UserConsentUITest, SettingUpTwiceConnectsEachButtonOnce) {
    int continued = 0;
    popup->SetUp("https://example.org/a", [&] { ++continued; });
    // The second call replaces the first. If both connections stayed, one press would record two
    // addresses, and continuing would count to 2 instead of 1.
    popup->SetUp("https://example.org/b", [&] { ++continued; });
    UserConsentUITestAccess::PrivacyPolicy(*popup.Get())->Clicked.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/b"});
    UserConsentUITestAccess::Continue(*popup.Get())->Clicked.Invoke();
    EXPECT_EQ(continued, 1);
}

} // namespace
} // namespace game::testing
