#pragma once

#include "game/Modules/Tutorial/Tutorial.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/GameEvent.h"

#include <string>
#include <vector>

namespace game {

class HighlightMaskController;
class Pointer;
class TutorialCollection;
class TutorialPopupEvent;

// Plays tutorials by id, one at a time: StartTutorial starts one, ExitStage ends its running
// stage (by the stage's id or "-1"), ForceExitTutorial ends it and its running stage at once. Reports the start and
// every exit request as a tutorial step, and the end as a completed tutorial, to analytics;
// announces the end with the tutorial's id on OnTutorialEndedEvent. A tutorial the player walks
// away from (AbandonTutorial) ends the same way but is reported as the step ABANDONED_STEP, never
// as completed.
class TutorialManager : public engine::Component {
public:
    // The step reported for a tutorial left before its end; a stage name of the tutorial analytics
    // stages table.
    static constexpr const char* ABANDONED_STEP = "abandoned";

    // Events
    engine::StringEvent* OnTutorialEndedEvent = nullptr;
    // Manager transition events
    engine::StringEvent* ExitStage = nullptr;
    engine::StringEvent* StartTutorial = nullptr;
    engine::VoidEvent* ForceExitTutorial = nullptr;
    // Default popup events
    TutorialPopupEvent* DefaultShowTutorialPopup = nullptr;
    engine::VoidEvent* CloseTutorialPopup = nullptr;
    // Pointer
    engine::Ref<game::Pointer> pointer;
    engine::Ref<game::HighlightMaskController> highlightMaskController;
    // The tutorials' data; copied into Tutorials when the manager wakes (unless they are set).
    TutorialCollection* collection = nullptr;
    std::vector<Tutorial> Tutorials;

    void PlayTutorial(const std::string& id);
    void ForceEndTutorial();
    // Ends the running tutorial at once, as unfinished.
    void AbandonTutorial();
    // The running tutorial, or null.
    const Tutorial* CurrentTutorial() const { return _currentTutorial; }
    bool IsPlaying() const { return _currentTutorial != nullptr; }

protected:
    // Shares the pointer, the events and the highlight with every tutorial; the highlight goes off
    // and follows the pointer.
    void Awake() override;
    // Listens to the start, force-exit and exit-stage events (the exit before any stage does).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnStageExitRequested();
    void OnTutorialEnded(const std::string& id);
    void EndRunning();

    Tutorial* _currentTutorial = nullptr;
    bool _abandoning = false;
    engine::SubscriptionToken _startToken = 0;
    engine::SubscriptionToken _forceToken = 0;
    engine::SubscriptionToken _exitToken = 0;
};

} // namespace game
