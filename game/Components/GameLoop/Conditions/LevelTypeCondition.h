#pragma once

#include "engine/assets/Asset.h"

namespace engine {
class DiContainer;
}

namespace game {

// One way a level can end, as an asset listed by a level type. Conditions keep their flags
// between levels: the level loop resets them when it injects them and disposes them when the
// level ends.
class LevelTypeCondition : public engine::Asset {
public:
    // Injection by the level loop: Construct (which resets), then what a condition adds.
    virtual void Inject(engine::DiContainer& container);
    // Met, or forced met by OverrideMeet.
    virtual bool IsMet();
    // Clears both flags.
    virtual void Reset();
    // Stops whatever the condition listens to; nothing here.
    virtual void Dispose() {}
    // Forces the condition met until the next Reset.
    void OverrideMeet(bool met) { _overrideMet = met; }

protected:
    void Construct() { Reset(); }

    bool _isMet = false;
    bool _overrideMet = false;
};

} // namespace game
