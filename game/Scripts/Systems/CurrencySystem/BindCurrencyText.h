#pragma once

#include "game/Scripts/Systems/CurrencySystem/AssetCurrencyListener.h"
#include "game/Scripts/Systems/CurrencySystem/UiTargetRef.h"

#include "engine/async/RoutineHandle.h"

#include <memory>

namespace engine {
class Sequence;
}

namespace game {

// The counter of a currency: at its start shows the current Coins; on a change counts up (or
// down) from the number shown to the new Coins over _animationDuration, after _animationDelay
// when the change flies an effect (CurrencyFX not None) and at once otherwise. A new change kills
// the count still running, so the text always ends on the latest amount.
class BindCurrencyText : public AssetCurrencyListener {
public:
    // The text written; may be unset (the count still runs, nothing is shown).
    UiTargetRef<ITextTarget> CoinsCountText;

    // The amount the running count ends on.
    int TargetValue() const { return _targetValue; }
    // The number shown now.
    int CurrentValue() const { return _currentValue; }

protected:
    void Start() override;
    void OnDestroy() override;
    void ValueChanged(const CurrencyData& value) override;

private:
    friend class LobbyWidgetsSetup;
    friend struct BindCurrencyTextTestAccess;

    // Seconds of one count.
    float _animationDuration = 0.5f;
    // Seconds before a count that waits for its flying effect.
    float _animationDelay = 0.0f;

    void ShowValue(int value);

    // Kept for the editor; no routine is ever started.
    engine::RoutineHandle _textAnimation;
    int _currentValue = 0;
    int _targetValue = 0;
    std::shared_ptr<engine::Sequence> _mySequence;
};

} // namespace game
