#pragma once

#include "game/Modules/UIModule/Scripts/Roulette/IRouletteListener.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class BaseRoulette;

// The reward wheel as its clients see it: a listener, a start, and the claim and decline buttons.
// The claim holds the arrow on the slot it shows and plays the "result_roulette_reward" rewarded
// ad; its completion hands that slot's multiplier to the listener. An ad that cannot show leaves
// the wheel sweeping; one closed before its end lets it sweep on.
class RouletteManager : public engine::Component {
public:
    static constexpr const char* AD_PLACEMENT = "result_roulette_reward";

    engine::Ref<BaseRoulette> roulette;

    // Gives the wheel its client (not owned; null clears it).
    void SetListener(IRouletteListener* listener);
    // Starts the wheel's arrow.
    void Activate();
    // The claim button: the rewarded ad, then the wheel's result.
    void OnClickResult();
    // The decline button.
    void OnClickDecline();
    // The outcome told to the client directly, for a manager without a wheel.
    void ReportResult(int boost) {
        if (_listener) _listener->OnGetResult(boost);
    }
    void ReportDecline() {
        if (_listener) _listener->OnDecline();
    }

    IRouletteListener* listener() const { return _listener; }
    int activations() const { return _activations; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    // Not used.
    engine::Ref<engine::Text> _label;

    IRouletteListener* _listener = nullptr;
    int _activations = 0;
};

} // namespace game
