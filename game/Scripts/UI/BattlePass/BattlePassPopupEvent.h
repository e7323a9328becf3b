#pragma once

#include "game/Modules/UIModule/Scripts/Popups/IPopupParam.h"

#include "engine/signals/GameEvent.h"

namespace game {

class SnakeSkinConfig;

// What the battle-pass popup opens on: a skin whose tier to scroll to (null: the reached boundary).
class BattlePassPopupData : public IPopupParam {
public:
    BattlePassPopupData() = default;
    explicit BattlePassPopupData(SnakeSkinConfig* skin) : snakeSkinConfig(skin) {}

    SnakeSkinConfig* snakeSkinConfig = nullptr;
};

// Raising it opens the battle-pass popup with the data.
class BattlePassPopupEvent : public engine::GameEvent<BattlePassPopupData> {};

} // namespace game
