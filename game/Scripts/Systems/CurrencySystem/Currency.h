#pragma once

#include "game/Scripts/Systems/CurrencySystem/CurrencyData.h"

#include "engine/signals/Variable.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace game {

// A soft or hard currency (coins, gems, battle-pass points): a variable asset whose value is a
// count with, for the latest change, the places of its flying effect and its sound. Every change
// goes through AddToValue: the count is clamped to [0, 2^31 - 1], stored under the asset's key
// when the asset is saved, heard by the listeners and, in the full form, reported to analytics.
// Asset fields: "CurrencySprite" (image name), "isHardCurrency", "simpleFx", "attractorFx",
// "soundClipType", besides the variable's "key", "saved" and "value" ({"Coins": default}).
class Currency : public engine::Variable<CurrencyData> {
public:
    static constexpr int MAX_COINS = std::numeric_limits<std::int32_t>::max();

    // The currency's icon, by image name; the interface loads it.
    std::string CurrencySprite;
    // Changes are reported as hard-currency transitions when true, soft ones when false.
    bool isHardCurrency = false;
    // Effect for plain changes; read by callers.
    FxEnum simpleFx = FxEnum::None;
    // Effect that flies to the currency's counter; read by callers.
    FxEnum attractorFx = FxEnum::None;
    // The effect of the change in progress: set by the full AddToValue, read by the listeners.
    FxEnum CurrencyFX = FxEnum::None;
    // The change sound used when a change brings no position data.
    SoundClipType soundClipType = SoundClipType::Botton;

    // The full change: sets CurrencyFX, changes the count, then reports the change to analytics
    // with `source` as its place.
    void AddToValue(int coins, FxEnum effect, std::optional<PositionData> positionData, const std::string& source);
    // The change without analytics: the count becomes max(0, Coins + coins), saturating at
    // MAX_COINS. Without position data the effect flies between the default ends and the asset's
    // sound is used; with it, the previous value's sound is kept. Listeners run inside the call.
    void AddToValue(int coins, std::optional<PositionData> positionData);
    // The analytics report alone: |coins| as Income (coins > 0) or Outcome, the recorded previous
    // count as the initial amount. Skipped with a warning when the toolkit has no analytics manager.
    void SendCurrencyEvent(int coins, const std::string& source) const;
    // Coins >= amount.
    bool HasEnoughAmount(int amount) const { return Value().Coins >= amount; }

    // The default ends of the flying effect (null when unset or destroyed); screens point them at
    // their counters at run time.
    engine::Transform* EffectToTransform() const { return _effectToTransform.Get(); }
    engine::Transform* EffectFromTransform() const { return _effectFromTransform.Get(); }
    void SetEffectToTransform(engine::Transform* target) { _effectToTransform = target; }
    void SetEffectFromTransform(engine::Transform* origin) { _effectFromTransform = origin; }

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    // Stores Coins as an int under the key.
    void Save() override;
    // Reads the stored count (the asset's default when absent); the loaded value has no position
    // data and sound 0, so loading plays no effect and no sound.
    void Load() override;

private:
    engine::Ref<engine::Transform> _effectToTransform;
    engine::Ref<engine::Transform> _effectFromTransform;
};

} // namespace game
