#pragma once

#include "game/WexoToolKit/Runtime/Data/SettingsGroups.h"

namespace game {

class GameStatistic;

// The rate-us rules. At creation, with rate-us enabled and a launch count that is a multiple of the
// launches setting, the prompt is due. The prompt's view is not connected in this edition yet, so a
// due prompt is only counted.
class RateUsManager {
public:
    RateUsManager(const RateUsSettings& settings, GameStatistic* gameStatistic);

    // How many prompts were due in this run.
    int PromptsDue() const { return _promptsDue; }

private:
    RateUsSettings _settings;
    GameStatistic* _gameStatistic = nullptr;
    int _promptsDue = 0;
};

} // namespace game
