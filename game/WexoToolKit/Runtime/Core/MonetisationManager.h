#pragma once

#include "game/WexoToolKit/Runtime/Core/Consent/IConsent.h"

#include <memory>

namespace game {

class GameStatistic;

// The monetisation consent dialog and its state. Created in start-up on the placeholder consent; this
// edition's consent arrives with SetImplementation and always counts as applied.
class MonetisationManager {
public:
    MonetisationManager(std::unique_ptr<IConsent> implementation, GameStatistic* gameStatistic)
        : _implementation(std::move(implementation)), _gameStatistic(gameStatistic) {}

    void SetImplementation(std::unique_ptr<IConsent> implementation) { _implementation = std::move(implementation); }
    // True when the implementation counts consent as applied.
    bool IsConsentApplyed() const { return _implementation && _implementation->IsConsentApplyed(); }
    // Opens the consent dialog by itself when its rules allow; no dialog view is connected yet, so it
    // only counts the attempts.
    void TryAutoShowConsent() { ++_autoShowAttempts; }
    int AutoShowAttempts() const { return _autoShowAttempts; }

    IConsent* Implementation() const { return _implementation.get(); }

private:
    std::unique_ptr<IConsent> _implementation;
    GameStatistic* _gameStatistic = nullptr;
    int _autoShowAttempts = 0;
};

} // namespace game
