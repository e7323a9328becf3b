/*
 * Chains the stages through their end signals: EnterStage subscribes to the current stage, and its
 * end calls NextStage, which unsubscribes and enters the following one or finishes. The normal
 * end, an empty list and a forced end all meet in EndTutorial, which hands control back through
 * the callback.
 */
#include "game/Modules/Tutorial/Tutorial.h"

#include "game/Modules/Tutorial/HighlightMaskController.h"
#include "game/Modules/Tutorial/Pointer.h"

#include "engine/assets/AssetReader.h"

namespace game {

void Tutorial::Init(Pointer* pointer, engine::StringEvent* stageExitEvent, TutorialPopupEvent* showPopupEvent, engine::VoidEvent* closePopupEvent,
                    HighlightMaskController* highlight) {
    _pointer = pointer;
    _highlightMaskController = highlight;
    for (Stage& stage : Stages) stage.Init(pointer, stageExitEvent, showPopupEvent, closePopupEvent, highlight);
}

void Tutorial::Play(std::function<void()> callback) {
    _playCallback = std::move(callback);
    _stageIndex = 0;
    if (Stages.empty()) {
        EndTutorial();
        return;
    }
    EnterStage();
}

void Tutorial::EnterStage() {
    // Points into the Stages vector, so the vector must not be resized while a tutorial plays.
    _currentStage = &Stages[static_cast<std::size_t>(_stageIndex)];
    // Subscribed before Enter, so a stage that ends during its own Enter still moves the tutorial
    // on.
    _stageEndToken = _currentStage->OnStageEnd.Subscribe([this] { NextStage(); });
    _currentStage->Enter();
}

void Tutorial::NextStage() {
    // With two stages the index goes from 0 to 1, which enters the second, and then to 2, which
    // equals the size and ends the tutorial.
    ++_stageIndex;
    if (_currentStage) _currentStage->OnStageEnd.Unsubscribe(_stageEndToken);
    _stageEndToken = 0;
    _currentStage = nullptr;
    if (_stageIndex < static_cast<int>(Stages.size())) {
        EnterStage();
        return;
    }
    EndTutorial();
}

void Tutorial::EndTutorial() {
    if (Pointer* pointer = _pointer.Get()) {
        pointer->SetAlpha(0.0f);
        pointer->Reset();
    }
    // The callback runs once per play: a force-ended tutorial whose stage ends later does not end twice.
    std::function<void()> callback = std::move(_playCallback);
    // A moved-from function has no guaranteed state, so it is emptied explicitly. This happens
    // before the call, so a callback that plays this tutorial again can store a new one.
    _playCallback = nullptr;
    if (callback) callback();
}

void Tutorial::ForceEnd() {
    Stage* stage = _currentStage;
    // Unhooked first: the stage's end must not start the next stage.
    if (stage && _stageEndToken) stage->OnStageEnd.Unsubscribe(_stageEndToken);
    _stageEndToken = 0;
    _currentStage = nullptr;
    if (stage && stage->IsRunning()) stage->End();
    EndTutorial();
}

void Tutorial::Detach() {
    if (_currentStage && _stageEndToken) _currentStage->OnStageEnd.Unsubscribe(_stageEndToken);
    _stageEndToken = 0;
    _currentStage = nullptr;
    // Dropped without being called: a detached tutorial reports no end.
    _playCallback = nullptr;
    for (Stage& stage : Stages) stage.Detach();
}

void Tutorial::Deserialize(const engine::AssetReader& reader) {
    reader.Read("Id", Id);
    reader.Read("Stages", Stages);
}

} // namespace game
