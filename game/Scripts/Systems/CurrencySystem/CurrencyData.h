#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"
#include "game/Scripts/Helpers/FxManager/FxEnum.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <optional>

namespace game {

// Where the flying effect of a currency change starts and ends. Weak handles: a scene that goes
// away leaves them dead, never dangling.
struct PositionData {
    PositionData() = default;
    PositionData(engine::Transform* from, engine::Transform* to) : fromTransform(from), toTransform(to) {}

    engine::Ref<engine::Transform> fromTransform;
    engine::Ref<engine::Transform> toTransform;
};

// The value of a currency: the amount and, for the latest change, where its effect flies and the
// sound it plays. Only Coins is ever stored. There is deliberately no ==: every assignment of a
// value counts as a change, so a change of 0 still reaches the listeners.
struct CurrencyData {
    CurrencyData() = default;
    CurrencyData(int coins, std::optional<game::PositionData> positionData, SoundClipType sound)
        : Coins(coins), PositionData(std::move(positionData)), soundClipType(sound) {}

    // Reads the editor default: "Coins".
    void Deserialize(const engine::AssetReader& reader) { reader.Read("Coins", Coins); }

    // Never below 0 after a change.
    int Coins = 0;
    // None for a loaded value or a change that brought no places.
    std::optional<game::PositionData> PositionData;
    SoundClipType soundClipType = SoundClipType::Botton;
};

// A place and an effect for screens that credit a currency with a flying effect.
struct ParticleFXData {
    PositionData _positionData;
    FxEnum _fxId = FxEnum::None;
};

} // namespace game
