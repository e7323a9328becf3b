#pragma once

#include "game/WexoToolKit/Runtime/Data/SettingsGroups.h"

#include "engine/assets/PrefabReference.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

class GameStatistic;
class RateUsView;

// The rate-us rules. Made in start-up step 2, after the statistics: when enabled it shows the star
// prompt at once on every NLaunchesToShow-th launch, and after level ends ("Win", "Fail"): after
// the first level ever played (FirstLevelAutoShow; stored, so once per installation) and after
// every NLevelToShow-th level of the run (AutoShow). A player who has sent a rating with OK is
// never asked again by these rules (stored). A five-star rating raises "RequestNativeShow", which
// NativeRateUs forwards.
class RateUsManager {
public:
    static constexpr const char* RateUsFirstLevelShowed = "rate_us_first_level_show";
    static constexpr const char* RATED_KEY = "rate_us_rated";

    RateUsManager(const RateUsSettings& settings, GameStatistic* gameStatistic);
    ~RateUsManager();
    RateUsManager(const RateUsManager&) = delete;
    RateUsManager& operator=(const RateUsManager&) = delete;

    // Opens the prompt from the view template (nothing when disabled, or logged without a usable
    // template); `onClosed` runs once the prompt has closed.
    void ShowRateUs(std::function<void()> onClosed = nullptr);
    // The level rule (see the class comment).
    void TryAutoShow();
    // The bus handler of "Win" and "Fail"; the payload is not read.
    void AutoShow() { TryAutoShow(); }
    // True once the first-level prompt was shown (stored), or when rate-us is disabled.
    bool IsFirstLevelShowed() const;
    // Stores that the player rated; five stars (and enabled) also raise "RequestNativeShow" with no
    // payload.
    void ProcessRateUsSubmit(int stars);

    // True once the player sent a rating (stored).
    static bool HasRated();

private:
    friend struct RateUsManagerTestAccess;

    engine::PrefabReference _viewTemplate;
    RateUsSettings _settings;
    GameStatistic* _gameStatistic = nullptr;
    int _promptsShown = 0;
    engine::Ref<RateUsView> _lastView;
    // Open prompts call back through this; they may outlive the manager.
    std::shared_ptr<RateUsManager*> _self = std::make_shared<RateUsManager*>(this);
    std::uint64_t _winSubscription = 0;
    std::uint64_t _failSubscription = 0;
};

} // namespace game
