#include "game/WexoToolKit/UIElements/Consent/WebIndexingSettingsViewTemplate.h"

#include "game/Components/UI/ScreenTheme.h"
#include "game/Components/UI/UiSprites.h"
#include "game/WexoToolKit/UIElements/Consent/WebIndexingSettingsView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;

// The switch sits on the consent panel; a little of it shows through.
constexpr Color BACK_COLOR = ScreenTheme::WithAlpha(ScreenTheme::PANEL_COLOR, 0.85f);

} // namespace

WebIndexingSettingsView* WebIndexingSettingsViewTemplate::AddTo(engine::RectTransform* parent, float x, float y) {
    UiBuilder row = UiBuilder(parent).ButtonNode("FewerAdsSwitch", UiSprites::Find("Button"), BACK_COLOR).At(TextAnchor::LowerLeft, x, y).Size(420.0f, 44.0f);
    UiBuilder toggle = row.Icon("State", UiSprites::Find("Check"), Color::white()).At(TextAnchor::MiddleLeft, 8.0f, 0.0f).Size(32.0f, 32.0f).RaycastTarget(false);
    UiBuilder info = row.Label("Info", "").At(TextAnchor::MiddleLeft, 48.0f, 0.0f).Size(364.0f, 44.0f).FontSize(20.0f).Align(TextAnchor::MiddleLeft).Tint(Color::white()).RaycastTarget(false);
    // The view reads its parts when enabled, so it is added disabled and switched on once wired.
    row.object()->SetActive(false);
    auto* view = row.Add<WebIndexingSettingsView>();
    view->_toggleView = toggle.Get<engine::Image>();
    view->_enabledSprite = UiSprites::Find("Check");
    view->_disabledSprite = UiSprites::Find("Close");
    view->_buttonReference = row.Get<engine::Button>();
    view->_info = info.Get<engine::Text>();
    row.object()->SetActive(true);
    return view;
}

} // namespace game
