/*
 * Covers the game with a full-screen layer while a sandbox ad runs. Show builds the canvas,
 * remembers the time scale and the UI selection, then stops the clock; Update counts the caption
 * down and LateUpdate keeps controls unselected. The countdown reaching zero does not end the ad:
 * the caller of Show has to call Close, which restores clock and selection and destroys the
 * object.
 */
#include "sdk/AdStandIn.h"

#include "sdk/Sandbox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <cmath>
#include <string>

namespace sdk {

namespace {
engine::Ref<AdStandIn>& Current() {
    static engine::Ref<AdStandIn> current;
    return current;
}
} // namespace

AdStandIn* AdStandIn::Showing() {
    AdStandIn* shown = Current().Get();
    // A closed layer may still be reachable through the Ref, so the flag decides.
    return shown && !shown->_closed ? shown : nullptr;
}

AdStandIn* AdStandIn::Show(const std::string& format, const std::string& placement, float seconds) {
    engine::UiBuilder root = engine::UiBuilder::MakeCanvas("SandboxAd", {1280.0f, 720.0f}, SORTING_ORDER);
    engine::GameObject::DontDestroyOnLoad(root.object());
    // Opaque and a raycast target, so it hides the game and catches pointer input.
    root.Panel("Backdrop", nullptr, {0.05f, 0.05f, 0.08f, 1.0f}).Stretch().RaycastTarget(true);
    engine::UiBuilder text = root.Label("Caption", "").Stretch({40, 40, 40, 40}).FontSize(40.0f).Align(engine::TextAnchor::MiddleCenter);
    text.Tint(engine::Color::white()).RaycastTarget(false);
    auto* standIn = root.Add<AdStandIn>();
    standIn->_text = text.Get<engine::Text>();
    standIn->_caption = std::string(SANDBOX_LABEL) + " " + format + " ad\n" + placement;
    standIn->_secondsLeft = seconds;
    // Must be read before the clock is stopped below, or Close would restore zero.
    standIn->_timeScaleBefore = engine::Time::timeScale();
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        standIn->_selectedBefore = engine::Ref<engine::GameObject>(events->currentSelectedGameObject());
        standIn->_firstSelectedBefore = engine::Ref<engine::GameObject>(events->firstSelectedGameObject());
    }
    engine::Time::SetTimeScale(0.0f);
    standIn->Refresh();
    Current() = engine::Ref<AdStandIn>(standIn);
    return standIn;
}

void AdStandIn::Close() {
    if (_closed) return;
    _closed = true;
    engine::Time::SetTimeScale(_timeScaleBefore);
    GiveSelectionBack();
    engine::GameObject::Destroy(gameObject());
}

void AdStandIn::GiveSelectionBack() {
    engine::EventSystem* events = engine::EventSystem::current();
    // A control selected by someone else in the meantime keeps the selection.
    if (!events || events->alreadySelecting() || events->currentSelectedGameObject()) return;
    engine::GameObject* before = _selectedBefore.Get();
    events->SetFirstSelectedGameObject(_firstSelectedBefore.Get());
    // An object that was destroyed or deactivated under the ad is not selected again.
    if (before && before->activeInHierarchy()) events->SetSelectedGameObject(before);
}

void AdStandIn::Update() {
    // Scaled time stands still under the ad, so only the unscaled delta can count down.
    _secondsLeft = std::max(0.0f, _secondsLeft - engine::Time::unscaledDeltaTime());
    Refresh();
}

void AdStandIn::LateUpdate() {
    // Keys reach the selected control: under an ad there is none.
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || events->alreadySelecting()) return;
    if (events->currentSelectedGameObject()) events->SetSelectedGameObject(nullptr);
    if (events->firstSelectedGameObject()) events->SetFirstSelectedGameObject(nullptr);
}

void AdStandIn::OnDestroy() {
    // Torn down with its scene or the run: the clock must not stay stopped.
    if (!_closed) engine::Time::SetTimeScale(_timeScaleBefore);
    _closed = true;
}

void AdStandIn::Refresh() {
    // Rounded up: 2.1 seconds left reads "3 s", and "0 s" appears only when the time is used up.
    if (_text) _text->SetText(_caption + "\n" + std::to_string(static_cast<int>(std::ceil(_secondsLeft))) + " s");
}

} // namespace sdk
