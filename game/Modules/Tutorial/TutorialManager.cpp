/*
 * Owns the tutorials and lets one play at a time, with _currentTutorial marking the running one.
 * Playing starts by a direct call or by the start event. Normal, forced and abandoned endings all
 * come back through the callback given to Play, so OnTutorialEnded is the one place that clears
 * the state, raises the end event and reports to analytics. Awake must have run first, since it
 * fills the list and hands out the shared parts.
 */
#include "game/Modules/Tutorial/TutorialManager.h"

#include "game/Modules/Tutorial/HighlightMaskController.h"
#include "game/Modules/Tutorial/Pointer.h"
#include "game/Modules/Tutorial/TutorialCollection.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

namespace {
AnalyticsManager* Analytics() { return WexoToolKit::Instance().analyticsManager(); }
} // namespace

void TutorialManager::Awake() {
    _currentTutorial = nullptr;
    // Tutorials set on the component win over the collection. The collection's are copied, so the
    // state of a run stays in this manager and not in the shared asset.
    if (Tutorials.empty() && collection) Tutorials = collection->Tutorials;
    for (Tutorial& tutorial : Tutorials) {
        tutorial.Init(pointer.Get(), ExitStage, DefaultShowTutorialPopup, CloseTutorialPopup, highlightMaskController.Get());
    }
    if (HighlightMaskController* highlight = highlightMaskController.Get()) {
        highlight->SetActive(false);
        // The highlight takes the pointer's transform as its target, which is how it follows the
        // pointer through the steps.
        if (Pointer* p = pointer.Get()) highlight->SetTarget(p->transform());
    }
}

void TutorialManager::OnEnable() {
    engine::Ref<TutorialManager> self(this);
    if (StartTutorial) {
        _startToken = StartTutorial->Subscribe([self](const std::string& id) {
            if (TutorialManager* manager = self.Get()) manager->PlayTutorial(id);
        });
    }
    if (ForceExitTutorial) {
        _forceToken = ForceExitTutorial->Subscribe([self] {
            if (TutorialManager* manager = self.Get()) manager->ForceEndTutorial();
        });
    }
    if (ExitStage) {
        _exitToken = ExitStage->Subscribe([self](const std::string&) {
            if (TutorialManager* manager = self.Get()) manager->OnStageExitRequested();
        });
    }
}

// Only the manager's own listeners go. A tutorial already running is not stopped, and its current
// stage still hears exit requests.
void TutorialManager::OnDisable() {
    if (StartTutorial && _startToken) StartTutorial->Unsubscribe(_startToken);
    if (ForceExitTutorial && _forceToken) ForceExitTutorial->Unsubscribe(_forceToken);
    if (ExitStage && _exitToken) ExitStage->Unsubscribe(_exitToken);
    _startToken = _forceToken = _exitToken = 0;
}

// A tutorial still playing ends silently here: Detach drops its callback, so neither the end event
// nor analytics hears of it.
void TutorialManager::OnDestroy() {
    // The event assets outlive the scene: no stage may stay subscribed to them.
    for (Tutorial& tutorial : Tutorials) tutorial.Detach();
    _currentTutorial = nullptr;
}

void TutorialManager::PlayTutorial(const std::string& id) {
    engine::Log::Info("[TutorialManager] PlayTutorial: {}", id);
    Tutorial* found = nullptr;
    for (Tutorial& tutorial : Tutorials) {
        // The first match wins, so a later tutorial with the same id is never reached.
        if (tutorial.Id == id) {
            found = &tutorial;
            break;
        }
    }
    if (!found) {
        engine::Log::Error("[TutorialManager] Cant find tutorial with id {}", id);
        return;
    }
    if (_currentTutorial) {
        engine::Log::Error("[TutorialManager] Your trying pla tutorial with id: {} while another tutorial with id: {} is active", id, _currentTutorial->Id);
        return;
    }
    // Set before Play because a tutorial without stages ends inside that call. Assigned
    // afterwards, it would overwrite the cleared pointer and block every later start.
    _currentTutorial = found;
    engine::Ref<TutorialManager> self(this);
    // The id is captured by value, since the callback runs long after the caller's string may be
    // gone.
    found->Play([self, id] {
        if (TutorialManager* manager = self.Get()) manager->OnTutorialEnded(id);
    });
    if (AnalyticsManager* analytics = Analytics()) analytics->SendTutorialStep(id, "0");
}

void TutorialManager::OnStageExitRequested() {
    if (!_currentTutorial) return;
    // The running stage listens to the same event and advances the index, so this reports the
    // ending stage only when this handler runs before the stage's.
    if (AnalyticsManager* analytics = Analytics()) analytics->SendTutorialStep(_currentTutorial->Id, std::to_string(_currentTutorial->StageIndex()));
}

void TutorialManager::OnTutorialEnded(const std::string& id) {
    // Copied and cleared before the event goes out, so a tutorial started by a listener does not
    // inherit the mark.
    const bool abandoned = _abandoning;
    _abandoning = false;
    // Cleared before the event is raised, so a listener can start the next tutorial straight away
    // without being refused.
    _currentTutorial = nullptr;
    if (OnTutorialEndedEvent) OnTutorialEndedEvent->Raise(id);
    AnalyticsManager* analytics = Analytics();
    if (!analytics) return;
    if (abandoned) analytics->SendTutorialStep(id, ABANDONED_STEP);
    else analytics->SendTutorialCompleted();
}

void TutorialManager::ForceEndTutorial() { EndRunning(); }

void TutorialManager::AbandonTutorial() {
    if (!_currentTutorial) return;
    // Has to be set first: EndRunning reaches OnTutorialEnded before it returns, and the mark
    // makes that report an abandoned step instead of a completion.
    _abandoning = true;
    EndRunning();
    _abandoning = false;
}

void TutorialManager::EndRunning() {
    if (!_currentTutorial) return;
    // The callback clears _currentTutorial during this call, so the pointer must not be used after
    // it.
    _currentTutorial->ForceEnd();
}

} // namespace game
