#pragma once

#include "game/Scripts/UI/Shop/Processors/IShopManageProcess.h"

#include "engine/signals/GameEvent.h"

#include <string>

namespace game {

class IShopPassAccess;

// A battle-pass item: before the first tier is complete a text popup tells the player to level the
// pass up; afterwards the battle-pass popup opens focused on the item's skin. Never completes.
class BattlePassManageProcessor : public ShopManageProcessor {
public:
    static constexpr const char* NOT_ENOUGH_PROGRESS_MESSAGE = "Upgrade Level 1 Battle Pass";

    BattlePassManageProcessor(engine::StringEvent* simpleTextPopupEvent, IShopPassAccess* passAccess)
        : _simpleTextPopupEvent(simpleTextPopupEvent), _passAccess(passAccess) {}

    void Process(ItemData& item, std::function<void()> onComplete) override;

private:
    engine::StringEvent* _simpleTextPopupEvent = nullptr;
    IShopPassAccess* _passAccess = nullptr;
};

} // namespace game
