/*
 * Runs one tutorial step from Enter to End. Enter starts the pointer, the exit listener, the
 * highlight, the animation sequence and the popup; End takes them down and then raises OnStageEnd,
 * which the owning tutorial uses to move on. End is reached from the sequence's completion or from
 * a matching exit request. Init must come before Enter, and Detach is the quiet way out that
 * raises nothing.
 */
#include "game/Modules/Tutorial/Stage.h"

#include "game/Modules/Tutorial/HighlightMaskController.h"
#include "game/Modules/Tutorial/Pointer.h"
#include "game/Modules/Tutorial/TutorialPopupEvent.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void Stage::Init(Pointer* pointer, engine::StringEvent* stageExitEvent, TutorialPopupEvent* showPopupEvent, engine::VoidEvent* closePopupEvent,
                 HighlightMaskController* highlight) {
    _pointer = pointer;
    _stageExitEvent = stageExitEvent;
    _showTutorialPopupEvent = showPopupEvent;
    _closeTutorialPopupEvent = closePopupEvent;
    _highlightMaskController = highlight;
    if (!popupStageAction.CustomShowEvent) popupStageAction.CustomShowEvent = showPopupEvent;
    if (!popupStageAction.TutorialPopupCloseEvent) popupStageAction.TutorialPopupCloseEvent = closePopupEvent;
    for (PointerStageAction& action : PointerActions) action.Init(pointer);
}

void Stage::Enter() {
    _running = true;
    ShowPointer();
    // Entering twice without an end keeps the single subscription. The handler captures this
    // stage's address, so the stage must not move in memory until End or Detach.
    if (_stageExitEvent && !_exitToken) {
        _exitToken = _stageExitEvent->Subscribe([this](const std::string& value) { OnExitRequested(value); });
    }
    EngineEvents.OnStageEnter.Invoke();
    if (EnableHighlightMask && !PointerActions.empty()) {
        if (HighlightMaskController* highlight = _highlightMaskController.Get()) highlight->SetActive(true);
    }
    PlaySequence();
    if (EnablePopup) popupStageAction.ShowPopup();
}

void Stage::ShowPointer() {
    Pointer* pointer = _pointer.Get();
    if (!pointer) return;
    if (PointerActions.empty()) {
        pointer->SetAlpha(0.0f);
        pointer->Reset();
    } else {
        pointer->SetAlpha(1.0f);
    }
    for (PointerStageAction& action : PointerActions) action.Init(pointer);
}

void Stage::PlaySequence() {
    _sequence = engine::Tweens::MakeSequence();
    // Held still while steps, completion callback and loop count are added; Play below starts it
    // once it is fully set up.
    _sequence->Pause();
    for (PointerStageAction& action : PointerActions) {
        if (auto step = action.GetAnimation()) _sequence->Append(step);
    }
    // With AutoNext even an empty sequence is kept, because its completion is what ends the stage
    // without an exit request.
    if (_sequence->ElementCount() == 0 && !AutoNext) {
        // Nothing to loop: the stage waits for its exit request alone.
        _sequence->Kill();
        _sequence.reset();
        return;
    }
    _sequence->SetUpdate(true);
    if (Pointer* pointer = _pointer.Get()) _sequence->SetLink(pointer->gameObject());
    if (AutoNext) {
        _sequence->OnComplete([this] { End(); });
    } else {
        _sequence->SetLoops(-1);
    }
    _sequence->Play();
}

void Stage::OnExitRequested(const std::string& value) {
    if (value == Id || value == ExitStageKeyword) End();
}

void Stage::StopSequence() {
    if (!_sequence) return;
    // Taking the sequence out of the member first makes a nested call return early, and the local
    // pointer keeps it alive until Kill is done.
    std::shared_ptr<engine::Sequence> sequence = std::move(_sequence);
    // Removed before Kill so that stopping the sequence cannot lead back into End.
    sequence->OnComplete(nullptr);
    sequence->Kill();
}

void Stage::End() {
    if (_stageExitEvent && _exitToken) _stageExitEvent->Unsubscribe(_exitToken);
    _exitToken = 0;
    StopSequence();
    _running = false;
    if (EnablePopup) popupStageAction.HidePopup();
    if (EnableHighlightMask) {
        if (HighlightMaskController* highlight = _highlightMaskController.Get()) highlight->SetActive(false);
    }
    // Raised after the cleanup because the tutorial enters the next stage inside this call; hiding
    // the popup or highlight later would switch off what that stage has just shown.
    OnStageEnd.Invoke();
    // Comes after the OnStageEnd handlers, so the next stage's OnStageEnter hooks may already have
    // run.
    EngineEvents.OnStageExit.Invoke();
}

// Leaves the popup and the highlight as they are and raises no end signal, so the tutorial does
// not advance.
void Stage::Detach() {
    if (_stageExitEvent && _exitToken) _stageExitEvent->Unsubscribe(_exitToken);
    _exitToken = 0;
    StopSequence();
    _running = false;
}

void Stage::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Id", Id);
    reader.Read("AutoNext", AutoNext);
    reader.Read("EnableHighlightMask", EnableHighlightMask);
    reader.Read("PointerActions", PointerActions);
    reader.Read("EnablePopup", EnablePopup);
    reader.Read("PopupStageAction", popupStageAction);
}

} // namespace game
