/*
 * Slides a container of three sub-buttons in and out and swaps their icons. Awake subscribes the
 * clicks, Start measures and parks the container, and a main click then runs ChangeState with the
 * opposite of _isShown. The height measured in Start is also the hidden position, so ChangeState
 * relies on Start having run. Sub-button clicks touch just their own Data and move nothing.
 */
#include "game/Modules/UIModule/Scripts/UIItems/SettingsButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

void SettingsButton::Awake() {
    _mainBtn = gameObject()->GetComponent<engine::Button>();
    if (engine::RectTransform* container = _elementsContainer.Get()) {
        _verticalLayoutGroup = container->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    }
    auto subscribe = [this](const engine::Ref<engine::Button>& button, auto handler) {
        // Keeps the button next to its token so that OnDestroy unsubscribes from the same one; a
        // missing button is skipped.
        if (engine::Button* target = button.Get()) _subscriptions.emplace_back(button, target->Clicked.Subscribe(handler));
    };
    subscribe(_mainBtn, [this] { OnSelfClick(); });
    subscribe(_soundBtn.button, [this] { OnSoundClick(); });
    subscribe(_musicBtn.button, [this] { OnMusicClick(); });
    subscribe(_vibroBtn.button, [this] { OnVibroClick(); });
}

void SettingsButton::Start() {
    engine::RectTransform* container = _elementsContainer.Get();
    if (!container) return;
    _fullHeightContainer = container->rect().height;
    // Hidden means local y equal to the height: a container 300 high waits at y 300 and slides to
    // 10 when shown.
    container->SetLocalPosition({0.0f, _fullHeightContainer, 0.0f});
    SetState(_vibroBtn, true);
    SetState(_musicBtn, true);
    SetState(_soundBtn, true);
}

void SettingsButton::OnDestroy() {
    for (auto& [button, token] : _subscriptions) {
        if (engine::Button* target = button.Get()) target->Clicked.Unsubscribe(token);
    }
    _subscriptions.clear();
    if (_sequence) _sequence->Kill();
}

void SettingsButton::OnSelfClick() {
    ChangeState(!_isShown);
    _isShown = !_isShown;
}

void SettingsButton::ChangeState(bool state) {
    engine::RectTransform* container = _elementsContainer.Get();
    if (!container) return;
    // Stops a slide still under way, so that two sequences do not drive the same y.
    if (_sequence) _sequence->Kill();
    _sequence = engine::Tweens::MakeSequence();
    const float target = state ? SHOWN_Y : _fullHeightContainer;
    engine::Tweener<float>::Getter getY = [container] { return container->localPosition().y; };
    engine::Tweener<float>::Setter setY = [container](float y) {
        engine::Vector3 p = container->localPosition();
        p.y = y;
        container->SetLocalPosition(p);
    };
    auto move = engine::Tweens::To(getY, setY, target, MOVE_DURATION);
    move->SetEase(engine::Ease::InBack, 1.0f);
    _sequence->Append(move);
    // Appended after the move, so it waits for the slide to end; collapsing adds no callback.
    if (state) _sequence->AppendCallback([this] { OnAnimateButtons.Invoke(); });
    _sequence->SetLink(gameObject());
}

void SettingsButton::Flip(Data& data) { SetState(data, !data.State); }

void SettingsButton::SetState(Data& data, bool state) {
    data.State = state;
    const std::size_t index = state ? 1 : 0;
    engine::Image* logo = data.Logo.Get();
    // With fewer than two sprites, turning on leaves the icon as it was, though State still
    // changes.
    if (logo && index < data.Sprites.size()) logo->SetSprite(data.Sprites[index]);
}

} // namespace game
