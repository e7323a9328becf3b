/*
 * Builds the consent dialog and registers it as a prefab. The builder makes a canvas, a dimming
 * layer and a panel with title, question and two answers, then stores the panel and buttons in a
 * ConsentView, which does the rest at its Start. The privacy link works apart from that view,
 * through a TextLinkHandler on the question label.
 */
#include "game/WexoToolKit/UIElements/Consent/ConsentViewTemplate.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Modules/UIModule/Scripts/Popups/ModalInput.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/UIElements/Consent/ConsentView.h"
#include "game/WexoToolKit/UIElements/Consent/TextLinkHandler.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// The question floats over the game: a trace of the screen behind shows through its panel.
constexpr Color PANEL_COLOR = ScreenTheme::WithAlpha(ScreenTheme::PANEL_COLOR, 0.97f);
constexpr Color DECLINE_COLOR{0.38f, 0.40f, 0.48f, 1.0f};

// Puts the configured privacy address into the link tag as its id, which is what TextLinkHandler
// reads back on a click. It opens the id only if that contains "www" or "http". The address is
// read each time a dialog is built, not at registration.
std::string Question() {
    const std::string& privacy = SDKSettings::Instance().userConcentSettings().privacyPolicyLink();
    return "Coilfray and its ad partners can use data from this device to choose the ads you see. "
           "Do you agree? You can read how we use data in our <link=" +
           privacy + "><color=#7FC8FF>privacy policy</color></link>.";
}

// Both answers share the size and the height above the panel's lower edge; only x differs. At 160
// and -160 their centres are 320 apart, and with a width of 280 that leaves a gap of 40.
engine::Button* AnswerButton(const UiBuilder& panel, const std::string& name, const std::string& label, const Color& color, float x) {
    UiBuilder button = panel.TextButton(name, label, UiSprites::Find("Button"), color).At(TextAnchor::LowerCenter, x, 36.0f).Size(280.0f, 84.0f);
    button.Find("Label").FontSize(36.0f).Bold().Tint(Color::white());
    return button.Get<engine::Button>();
}

} // namespace

engine::GameObject* ConsentViewTemplate::BuildConsentView(engine::Transform* parent) {
    UiBuilder root = UiBuilder::MakeCanvas("ConsentView", ScreenTheme::REFERENCE_RESOLUTION, ConsentViewTemplate::SORTING_ORDER, parent);
    // Catches raycasts over the whole canvas, so the game behind cannot be clicked while the
    // question is open.
    root.Panel("Dim", nullptr, ScreenTheme::WithAlpha(ScreenTheme::POPUP_DIM_COLOR, 0.65f)).Stretch().RaycastTarget(true);
    UiBuilder panel = root.Panel("Panel", UiSprites::Find("Panel"), PANEL_COLOR).Size(760.0f, 460.0f);
    panel.Label("Title", "Your privacy").At(TextAnchor::UpperCenter, 0.0f, -28.0f).Size(680.0f, 64.0f).FontSize(46.0f).Align(TextAnchor::MiddleCenter).Bold().Tint(Color::white()).RaycastTarget(false);
    // The label must be a raycast target, unlike the title, or its link handler would get no
    // clicks.
    UiBuilder question = panel.Label("Question", Question()).At(TextAnchor::UpperCenter, 0.0f, -104.0f).Size(680.0f, 200.0f).FontSize(28.0f).Align(TextAnchor::UpperCenter).Tint(Color::white()).RaycastTarget(true);

    auto* view = root.Add<ConsentView>();
    // Only the main panel and the two answers are wired. The close button and the web data parts
    // stay empty, and ConsentView skips them.
    view->_consentView = engine::Ref<engine::GameObject>(panel.object());
    view->agreeButton = AnswerButton(panel, "AgreeButton", "Agree", ScreenTheme::PRIMARY_COLOR, 160.0f);
    view->disagreeButton = AnswerButton(panel, "DisagreeButton", "No, thanks", DECLINE_COLOR, -160.0f);
    // The question holds the keyboard over the screens and offers under it, Agree first.
    root.Add<ModalInput>()->preferred = engine::Ref<engine::GameObject>(view->agreeButton->gameObject());
    // Must sit on the label's own object, since the handler looks for its text there.
    question.Add<TextLinkHandler>();
    return root.object();
}

void ConsentViewTemplate::Register() {
    // A prefab already registered under the name is kept, so repeated calls are harmless.
    if (!engine::Prefab::Exists(PREFAB_NAME)) engine::Prefab::Register(PREFAB_NAME, &BuildConsentView);
}

} // namespace game
