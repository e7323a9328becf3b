#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

// The settings switch of the monetisation consent: its image and text follow the consent state, and
// a press asks to switch it off (the warning) or on (the dialog at "settings"). Follows the consent
// outcomes on the bus while enabled.
class WebIndexingSettingsView : public engine::Component {
public:
    static constexpr const char* WhenEnabledText = "When enabled, you will see fewer ads.";
    static constexpr const char* WhenDisabledText = "Enable to see fewer ads.";

    // Shows the state, connects the button and subscribes to "ConsentAgreed", "ConsentDeclined" and
    // "ConsentClosed".
    void OnEnable() override;
    // Disconnects and unsubscribes the same.
    void OnDisable() override;

    // Reads the state from the toolkit's consent manager (off without one) and shows its sprite.
    void SetToggleState();
    void SetInfoText();
    // The button's press: the opt-out warning when on, the consent dialog at "settings" when off.
    void OnToggleChanged();
    // The bus handler of the consent outcomes: shows the state again.
    void OnConsentShown();
    bool ConsentEnabled() const { return _consentEnabled; }

private:
    friend class WebIndexingSettingsViewTemplate;
    friend struct WebIndexingSettingsViewTestAccess;

    engine::Ref<engine::Image> _toggleView;
    std::shared_ptr<engine::Sprite> _enabledSprite;
    std::shared_ptr<engine::Sprite> _disabledSprite;
    engine::Ref<engine::Button> _buttonReference;
    engine::Ref<engine::Text> _info;

    bool _consentEnabled = false;
    engine::SubscriptionToken _clickToken = 0;
    std::uint64_t _agreedToken = 0;
    std::uint64_t _declinedToken = 0;
    std::uint64_t _closedToken = 0;
};

} // namespace game
