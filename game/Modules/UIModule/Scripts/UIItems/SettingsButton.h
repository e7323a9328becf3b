#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Sequence;
class Sprite;
class VerticalLayoutGroup;
} // namespace engine

namespace game {

// An expandable settings button: a click slides its container of sub-buttons (sound, music,
// vibration) down into view, the next click slides it back up. Each sub-button flips only its own
// state and icon. Needs an engine button on its object.
class SettingsButton : public engine::Component {
public:
    static constexpr float MOVE_DURATION = 0.2f;
    static constexpr float SHOWN_Y = 10.0f;

    // One sub-button: its icon shows Sprites[1] while State is on and Sprites[0] while it is off.
    struct Data {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> Logo;
        std::vector<std::shared_ptr<engine::Sprite>> Sprites;
        bool State = false;
    };

    // Raised when an expansion has finished moving.
    engine::Signal<> OnAnimateButtons;

    // The main button's click: expands when collapsed, collapses when expanded.
    void OnSelfClick();
    void OnSoundClick() { Flip(_soundBtn); }
    void OnMusicClick() { Flip(_musicBtn); }
    void OnVibroClick() { Flip(_vibroBtn); }
    // Moves the container to local y 10 (true; then OnAnimateButtons) or back up to its full
    // height (false) over 0.2 s, ease InBack.
    void ChangeState(bool state);

    bool isShown() const { return _isShown; }
    float fullHeightContainer() const { return _fullHeightContainer; }

protected:
    // Takes its button and the container's layout group and subscribes the four clicks.
    void Awake() override;
    // Parks the container above at its full height and turns every sub-button on.
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct SettingsButtonTestAccess;
    friend class LobbyWidgetsSetup;

    static void Flip(Data& data);
    static void SetState(Data& data, bool state);

    engine::Ref<engine::RectTransform> _elementsContainer;
    Data _soundBtn;
    Data _musicBtn;
    Data _vibroBtn;

    float _fullHeightContainer = 0.0f;
    engine::Ref<engine::Button> _mainBtn;
    bool _isShown = false;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    std::shared_ptr<engine::Sequence> _sequence;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::SubscriptionToken>> _subscriptions;
};

} // namespace game
