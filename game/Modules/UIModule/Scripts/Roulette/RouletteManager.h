#pragma once

#include "game/Modules/UIModule/Scripts/Roulette/IRouletteListener.h"

#include "engine/core/Component.h"

namespace game {

// The reward roulette as its clients see it: a listener and a start. The wheel itself (its
// spinning and the multiplier it stops on) belongs to the roulette's own screen; this holds the
// client and reports the outcome to it.
class RouletteManager : public engine::Component {
public:
    // Gives the roulette its client (not owned; null clears it).
    void SetListener(IRouletteListener* listener) { _listener = listener; }
    // Starts the roulette.
    void Activate() { ++_activations; }
    // The wheel stopped on `boost`: the client is told (nothing without one).
    void ReportResult(int boost) {
        if (_listener) _listener->OnGetResult(boost);
    }
    // The player declined: the client is told.
    void ReportDecline() {
        if (_listener) _listener->OnDecline();
    }

    IRouletteListener* listener() const { return _listener; }
    int activations() const { return _activations; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    IRouletteListener* _listener = nullptr;
    int _activations = 0;
};

} // namespace game
