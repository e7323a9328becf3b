/*
 * Equips an item the player already owns; ownership is not checked here, so the caller must offer
 * this for purchased items only.
 */
#include "game/Scripts/UI/Shop/Processors/EquipShopManageProcessor.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Scripts/Core/Shop/ItemData.h"

#include "engine/log/Log.h"

namespace game {

void EquipShopManageProcessor::Process(ItemData& item, std::function<void()> onComplete) {
    item.SetEquip(true, true);
    // Runs after the equip, so the refresh already sees the item as equipped.
    if (onComplete) onComplete();
    if (_audioPlayer) _audioPlayer->PlaySound(SoundPlaybackData(SoundClipType::Skin_Equip));
    engine::Log::Info("[EquipShopManageProcessor] Equipped item: {0}", item.ItemSkin() ? item.ItemSkin()->name() : std::string());
}

} // namespace game
