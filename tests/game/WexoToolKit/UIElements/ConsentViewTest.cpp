/*
 * Tests the consent dialog and its links as separate parts, with the widgets built in code and
 * button presses raised directly on their events. The fixture records the dialog's answers in
 * `heard` and opened addresses in `opened`, and it selects an object beforehand so that the return
 * of the selection can be checked. The link tests call the pointer handlers themselves with
 * made-up positions, so no mouse or window is involved.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/ExternalLink.h"
#include "game/WexoToolKit/UIElements/Consent/ConsentView.h"
#include "game/WexoToolKit/UIElements/Consent/LearnMoreAboutWebIndexingButton.h"
#include "game/WexoToolKit/UIElements/Consent/TextLinkHandler.h"
#include "game/support/ConsentViewTestAccess.h"
#include "game/support/LearnMoreAboutWebIndexingButtonTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::TextAnchor;
using engine::UiBuilder;

class ConsentViewTest : public ToolkitTest {
protected:
    void SetUp() override {
        // The base starts the engine, which has to be up before the objects below are created.
        ToolkitTest::SetUp();
        // Catches addresses in a list in place of the normal opener. The callback holds `this`,
        // which is why TearDown takes it out before the fixture goes away.
        ExternalLink::SetOpener([this](const std::string& url) { opened.push_back(url); });
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        before = engine::GameObject::Create("Selected");
        // Needs the event system from the lines above as the current one. `before` plays the
        // control that had the focus when the dialog came up.
        engine::EventSystem::current()->SetSelectedGameObject(before);
    }
    void TearDown() override {
        ExternalLink::SetOpener(nullptr);
        ToolkitTest::TearDown();
    }

    // A dialog with every optional part; `close` and `publicWebData` leave those out when false.
    ConsentView* MakeDialog(bool close = true, bool publicWebData = true) {
        // The references are filled in by hand after the view is added, so whatever a caller
        // leaves out stays unset, as in a dialog designed without that part.
        UiBuilder root = UiBuilder::MakeCanvas("Dialog", {400.0f, 300.0f});
        UiBuilder main = root.Panel("Main").Size(300.0f, 200.0f);
        auto* view = root.Add<ConsentView>();
        ConsentViewTestAccess::SetConsentView(*view, engine::Ref<engine::GameObject>(main.object()));
        view->agreeButton = main.TextButton("Agree", "Agree").Get<engine::Button>();
        view->disagreeButton = main.TextButton("Disagree", "No").Get<engine::Button>();
        if (close) view->closeButton = main.TextButton("Close", "x").Get<engine::Button>();
        if (publicWebData) {
            UiBuilder text = main.Label("Text", "Read about <link=public>public web data</link>.").Size(300.0f, 40.0f);
            ConsentViewTestAccess::SetPublicWebDataLink(*view, text.Add<TextLinkHandler>());
            UiBuilder panel = root.Panel("PublicWebData").Size(300.0f, 200.0f);
            ConsentViewTestAccess::SetPublicWebDataView(*view, engine::Ref<engine::GameObject>(panel.object()));
            ConsentViewTestAccess::SetClosePublicWebDataButton(*view, panel.TextButton("Back", "Back").Get<engine::Button>());
        }
        view->OnAgree.Subscribe([this] { heard.push_back("agree"); });
        view->OnDisagree.Subscribe([this] { heard.push_back("disagree"); });
        // Holds a Ref instead of the raw pointer because a Ref can tell whether its object still
        // exists. The longer text therefore proves that OnBack is raised before the dialog is
        // destroyed.
        view->OnBack.Subscribe([this, ref = engine::Ref<ConsentView>(view)] { heard.push_back(ref ? "back (dialog alive)" : "back"); });
        // Gives the view a frame with its references in place; the tests look at the selection and
        // the visible panel right after this.
        Step();
        return view;
    }

    std::vector<std::string> heard;
    std::vector<std::string> opened;
    engine::GameObject* before = nullptr;
};

TEST_F(ConsentViewTest, EachAnswerRaisesItsEventAndClosesTheDialogGivingTheSelectionBack) {
    struct Case {
        const char* button;
        std::vector<std::string> heard;
    };
    // The close button expects the text with "dialog alive", so this case checks the order of
    // event and destruction as well as the event itself.
    const Case cases[] = {{"agree", {"agree"}}, {"disagree", {"disagree"}}, {"close", {"back (dialog alive)"}}};
    for (const Case& c : cases) {
        heard.clear();
        ConsentView* view = MakeDialog();
        // Watches the dialog from outside, since `view` itself must not be used once the dialog
        // has been destroyed.
        const engine::Ref<ConsentView> alive(view);
        EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), view->agreeButton->gameObject()) << "ready for the remote";
        EXPECT_TRUE(ConsentViewTestAccess::ConsentViewObject(*view)->activeSelf());
        EXPECT_FALSE(ConsentViewTestAccess::PublicWebDataView(*view)->activeSelf());
        engine::Button* button = std::string(c.button) == "agree" ? view->agreeButton.Get()
                                 : std::string(c.button) == "disagree" ? view->disagreeButton.Get()
                                                                       : view->closeButton.Get();
        // Both presses come before the next frame, so the second reaches a dialog that has already
        // been answered. A second event would show up as a second entry in `heard`.
        button->Clicked.Invoke();
        button->Clicked.Invoke();
        Step();
        EXPECT_EQ(heard, c.heard) << c.button << ": once, however often pressed";
        EXPECT_FALSE(alive.IsAlive()) << c.button;
        EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), before) << c.button;
    }
}

TEST_F(ConsentViewTest, ThePublicWebDataLinkSwapsThePanelsAndADialogWithoutOptionalPartsStillAnswers) {
    ConsentView* view = MakeDialog();
    // Raises the handler's event directly, so the swap of panels is tested without having to hit
    // the link in the text.
    ConsentViewTestAccess::PublicWebDataLink(*view)->OnClicked.Invoke();
    EXPECT_FALSE(ConsentViewTestAccess::ConsentViewObject(*view)->activeSelf());
    EXPECT_TRUE(ConsentViewTestAccess::PublicWebDataView(*view)->activeSelf());
    ConsentViewTestAccess::ClosePublicWebDataButton(*view)->Clicked.Invoke();
    EXPECT_TRUE(ConsentViewTestAccess::ConsentViewObject(*view)->activeSelf());
    EXPECT_FALSE(ConsentViewTestAccess::PublicWebDataView(*view)->activeSelf());

    // The first dialog is still open but has raised no answer, so the single "agree" in `heard`
    // comes from this one.
    ConsentView* bare = MakeDialog(false, false);
    // With no second panel to show, the request must leave the main panel visible; hiding it would
    // leave the player with nothing to answer.
    bare->PublicWebDataClicked();
    EXPECT_TRUE(ConsentViewTestAccess::ConsentViewObject(*bare)->activeSelf());
    bare->agreeButton->Clicked.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"agree"}));
}

TEST_F(ConsentViewTest, ALinkClickOpensWebAddressesAndAlwaysRaisesOnClicked) {
    struct Case {
        std::string link;
        bool opens;
    };
    const std::vector<Case> cases = {{"https://wexogames.invalid/privacy", true}, {"www.wexogames.invalid", false}, {"public", false}};
    for (const Case& c : cases) {
        opened.clear();
        UiBuilder canvas = UiBuilder::MakeCanvas("Links", {400.0f, 300.0f});
        UiBuilder label = canvas.Label("Text", "<link=" + c.link + ">READ THIS LINK NOW</link>").Size(400.0f, 300.0f).FontSize(40.0f);
        auto* handler = label.Add<TextLinkHandler>();
        int clicked = 0;
        handler->OnClicked.Subscribe([&] { ++clicked; });
        Step();
        engine::PointerEventData data;
        const auto corners = label.rect()->GetWorldCorners();
        bool found = false;
        // The place of the glyphs is not known here, so the box is probed every 4 units from its
        // lower left corner until a click lands on the link. A box of 400 by 300 takes at most 100
        // by 75 probes. Both loops check `found`, so the scan stops at the first hit and `clicked`
        // ends at exactly 1.
        for (float x = corners[0].x; x < corners[2].x && !found; x += 4.0f) {
            for (float y = corners[0].y; y < corners[2].y && !found; y += 4.0f) {
                data.position = {x, y};
                handler->OnPointerClick(data);
                found = clicked > 0;
            }
        }
        EXPECT_EQ(clicked, 1) << c.link;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.link;
        EXPECT_TRUE(Contains(toolkitLines, "linkId: " + c.link));
        engine::GameObject::Destroy(canvas.object());
    }
    // Comes from probes that landed beside the text before the scan reached the link.
    EXPECT_TRUE(Contains(toolkitLines, "No link found"));
}

TEST_F(ConsentViewTest, LearnMoreOpensThePartnersPage) {
    auto* button = engine::GameObject::Create("LearnMore")->AddComponent<LearnMoreAboutWebIndexingButton>();
    engine::PointerEventData data;
    button->OnPointerClick(data);
    // The expected address is read from the button itself, so changing it there does not break
    // this test.
    EXPECT_EQ(opened, (std::vector<std::string>{LearnMoreAboutWebIndexingButtonTestAccess::Link(*button)}));
}

} // namespace
} // namespace game::testing
