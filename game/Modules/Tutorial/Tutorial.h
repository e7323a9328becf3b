#pragma once

#include "game/Modules/Tutorial/Stage.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// An ordered list of stages played one after another; the end callback runs after the last one.
class Tutorial {
public:
    std::string Id;
    std::vector<Stage> Stages;

    void Init(Pointer* pointer, engine::StringEvent* stageExitEvent, TutorialPopupEvent* showPopupEvent, engine::VoidEvent* closePopupEvent,
              HighlightMaskController* highlight);
    // Starts at the first stage; `callback` runs when the tutorial ends.
    void Play(std::function<void()> callback);
    // Hides and resets the pointer, then runs the end callback.
    void EndTutorial();
    // Ends the running stage (it stops listening, its sequence, popup and highlight go) without
    // moving on to the next one, then ends the tutorial.
    void ForceEnd();
    // Drops the subscriptions of every stage (the manager is going away).
    void Detach();
    int StageIndex() const { return _stageIndex; }
    Stage* CurrentStage() const { return _currentStage; }

    void Deserialize(const engine::AssetReader& reader);

private:
    void EnterStage();
    void NextStage();

    Stage* _currentStage = nullptr;
    int _stageIndex = 0;
    engine::Ref<Pointer> _pointer;
    std::function<void()> _playCallback;
    engine::SubscriptionToken _stageEndToken = 0;
    engine::Ref<HighlightMaskController> _highlightMaskController;
};

} // namespace game
