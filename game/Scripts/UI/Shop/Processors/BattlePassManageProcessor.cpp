/*
 * Sends the player on to the battle-pass popup or shows a text message, depending on whether tier
 * 0 is complete; the completion callback is left unnamed because neither path runs it.
 */
#include "game/Scripts/UI/Shop/Processors/BattlePassManageProcessor.h"

#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/UI/Shop/IShopPassAccess.h"

#include "engine/log/Log.h"

namespace game {

void BattlePassManageProcessor::Process(ItemData& item, std::function<void()>) {
    // Missing pass access is handled like an incomplete tier.
    if (!_passAccess || !_passAccess->IsTierCompleted(0)) {
        if (_simpleTextPopupEvent) _simpleTextPopupEvent->Raise(NOT_ENOUGH_PROGRESS_MESSAGE);
        else engine::Log::Warning("[BattlePassManageProcessor] {0}", NOT_ENOUGH_PROGRESS_MESSAGE);
        return;
    }
    SnakeSkinConfig* skin = item.ItemSkin() ? item.ItemSkin()->GetSkin<SnakeSkinConfig>() : nullptr;
    _passAccess->OpenBattlePassPopup(skin);
}

} // namespace game
