/*
 * Listens for the first pointer press through its own InputObserver, then releases the observer
 * and destroys the object after a delay.
 */
#include "game/Scripts/UI/InGame/TutorialObject.h"

#include "game/AmazonFireTvHelper/Input/InputObserver.h"

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"

namespace game {

// Defined here, where InputObserver is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TutorialObject::TutorialObject() = default;
TutorialObject::~TutorialObject() = default;

void TutorialObject::Start() {
    _inputObserver = std::make_unique<InputObserver>();
    _touchToken = _inputObserver->OnPointerDowned.Subscribe([this](const engine::Vector3&) { OnFirstTouch(); });
}

void TutorialObject::OnFirstTouch() {
    if (_dismissed) return;
    _dismissed = true;
    _inputObserver->OnPointerDowned.Unsubscribe(_touchToken);
    StartRoutine(DestroyLater());
}

engine::Routine TutorialObject::DestroyLater() {
    // The observer raised the touch from its own reading routine: it is let go once that is over.
    co_await engine::WaitForEndOfFrame{};
    DropObserver();
    // Real time keeps the delay running even when game time is paused or slowed.
    co_await engine::WaitForSecondsRealtime{deactivationDelay};
    engine::GameObject::Destroy(gameObject());
}

void TutorialObject::DropObserver() { _inputObserver.reset(); }

void TutorialObject::OnDestroy() { DropObserver(); }

} // namespace game
