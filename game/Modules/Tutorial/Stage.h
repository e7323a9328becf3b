#pragma once

#include "game/Modules/Tutorial/PointerStageAction.h"
#include "game/Modules/Tutorial/PopupStageAction.h"

#include "engine/core/Object.h"
#include "engine/signals/GameEvent.h"
#include "engine/signals/Signal.h"
#include "engine/signals/SignalField.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetReader;
class Sequence;
} // namespace engine

namespace game {

class HighlightMaskController;
class Pointer;
class TutorialPopupEvent;

// Hooks that scene objects attach to a stage's start and end.
struct StageEngineEvents {
    engine::SignalField<> OnStageEnter;
    engine::SignalField<> OnStageExit;
};

// One step of a tutorial: the pointer plays its actions in order (once, ending the stage, with
// AutoNext; looping otherwise), the highlight follows the pointer when asked, and a text popup may
// stand beside an element. It ends when its sequence ends (AutoNext) or when the exit-stage event
// carries its Id or the keyword "-1".
class Stage {
public:
    static constexpr const char* ExitStageKeyword = "-1";

    std::string Id;
    // If true next stage will be played after this stage animation ended.
    bool AutoNext = false;
    bool EnableHighlightMask = false;
    std::vector<PointerStageAction> PointerActions;
    bool EnablePopup = false;
    PopupStageAction popupStageAction;
    StageEngineEvents EngineEvents;
    // Raised when the stage ends; the tutorial moves on with it. A copied stage has no subscribers.
    engine::SignalField<> OnStageEnd;

    // Takes what the manager shares; the popup keeps its own events when it has them.
    void Init(Pointer* pointer, engine::StringEvent* stageExitEvent, TutorialPopupEvent* showPopupEvent, engine::VoidEvent* closePopupEvent,
              HighlightMaskController* highlight);
    void Enter();
    // The exit-stage event's handler: ends the stage when the value names it or is "-1".
    void OnExitRequested(const std::string& value);
    void End();
    // Drops every subscription and the sequence without ending (the manager is going away).
    void Detach();
    bool IsRunning() const { return _running; }
    const std::shared_ptr<engine::Sequence>& sequence() const { return _sequence; }

    void Deserialize(const engine::AssetReader& reader);

private:
    void ShowPointer();
    void PlaySequence();
    void StopSequence();

    bool _running = false;
    std::shared_ptr<engine::Sequence> _sequence;
    engine::Ref<Pointer> _pointer;
    engine::StringEvent* _stageExitEvent = nullptr;
    engine::SubscriptionToken _exitToken = 0;
    TutorialPopupEvent* _showTutorialPopupEvent = nullptr;
    engine::VoidEvent* _closeTutorialPopupEvent = nullptr;
    engine::Ref<HighlightMaskController> _highlightMaskController;
};

} // namespace game
