#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"

#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"

namespace game {

RateUsManager::RateUsManager(const RateUsSettings& settings, GameStatistic* gameStatistic) : _settings(settings), _gameStatistic(gameStatistic) {
    if (_settings.IsEnabled && _settings.NLaunchesToShow > 0 && _gameStatistic &&
        _gameStatistic->LaunchCount() % _settings.NLaunchesToShow == 0) {
        ++_promptsDue;
    }
}

} // namespace game
