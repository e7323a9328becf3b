/*
 * Decides when the star prompt opens and what a submitted rating sets off. The constructor checks
 * the launch count once, then subscribes the level rule to the win and fail events. Both rules end
 * in ShowRateUs, which builds the view and gives it a callback leading to ProcessRateUsSubmit. Two
 * stored flags, for rated and for first level shown, carry the state between runs.
 */
#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/StoredSettings.h"

namespace game {

RateUsManager::RateUsManager(const RateUsSettings& settings, GameStatistic* gameStatistic) : _settings(settings), _gameStatistic(gameStatistic) {
    // Leaving here keeps both subscription tokens at 0, so the destructor has nothing to undo.
    if (!_settings.IsEnabled) return;
    // Must precede the launch check, since ShowRateUs reads the template.
    _viewTemplate = _settings.ViewTemplate;
    const int launches = _gameStatistic ? _gameStatistic->LaunchCount() : 0;
    // The setting is tested above 0 before it divides, and launches above 0 because 0 % n is 0 and
    // would prompt. With a setting of 3, launches 3, 6 and 9 prompt.
    if (!HasRated() && _settings.NLaunchesToShow > 0 && launches > 0 && launches % _settings.NLaunchesToShow == 0) ShowRateUs();
    EventsObserver& bus = EventsObserver::Instance();
    _winSubscription = bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Win), [this](EventPayload*) { AutoShow(); });
    _failSubscription = bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), [this](EventPayload*) { AutoShow(); });
}

RateUsManager::~RateUsManager() {
    EventsObserver& bus = EventsObserver::Instance();
    if (_winSubscription) bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Win), _winSubscription);
    if (_failSubscription) bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), _failSubscription);
}

bool RateUsManager::HasRated() { return engine::StoredSettings::GetInt(RATED_KEY, 0) == 1; }

void RateUsManager::TryAutoShow() {
    if (!_settings.IsEnabled || HasRated()) return;
    const int sessionLevel = _gameStatistic ? _gameStatistic->SessionLevel() : 0;
    // A later run that reaches its level 1 with the flag stored falls through to the next rule,
    // where the check for levels below 2 stops it.
    if (_settings.FirstLevelAutoShow && sessionLevel == 1 && !IsFirstLevelShowed()) {
        engine::StoredSettings::SetInt(RateUsFirstLevelShowed, 1);
        ShowRateUs();
        return;
    }
    // The zero test must come before the modulo. With NLevelToShow at 3, levels 3, 6 and 9 prompt;
    // with 1, prompting starts at level 2.
    if (!_settings.AutoShow || sessionLevel < 2 || _settings.NLevelToShow == 0 || sessionLevel % _settings.NLevelToShow != 0) return;
    ShowRateUs();
}

// Does not look at HasRated, so a direct call opens the prompt even for a player who has rated;
// the automatic rules check that themselves.
void RateUsManager::ShowRateUs(std::function<void()> onClosed) {
    if (!_settings.IsEnabled) return;
    if (!_viewTemplate.IsSet()) {
        engine::Log::Warning("[RateUsManager] No rate-us view template is set; the prompt is not shown");
        return;
    }
    engine::GameObject* made = engine::Prefab::Instantiate(_viewTemplate.name);
    RateUsView* view = made ? made->GetComponent<RateUsView>() : nullptr;
    if (!view) {
        engine::Log::Error("[RateUsManager] The template {} has no RateUsView; the prompt is not shown", _viewTemplate.name);
        // Without this the instantiated object would stay behind with no prompt to close it.
        if (made) engine::GameObject::Destroy(made);
        return;
    }
    ++_promptsShown;
    _lastView = view;
    // Only the manager holds the shared pointer for its lifetime, so once it is destroyed the lock
    // fails and a late rating is dropped instead of reaching a dead object.
    std::weak_ptr<RateUsManager*> self = _self;
    view->Show(
        [self](int stars) {
            if (auto manager = self.lock()) (*manager)->ProcessRateUsSubmit(stars);
        },
        std::move(onClosed));
}

bool RateUsManager::IsFirstLevelShowed() const {
    return !_settings.IsEnabled || engine::StoredSettings::GetInt(RateUsFirstLevelShowed, 0) == 1;
}

void RateUsManager::ProcessRateUsSubmit(int stars) {
    // Stored for whatever star count arrives, and before the event, so its handlers already see
    // HasRated as true. Four stars only store the flag; five also raise the event.
    engine::StoredSettings::SetInt(RATED_KEY, 1);
    if (stars > 4 && _settings.IsEnabled) EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), nullptr);
}

} // namespace game
