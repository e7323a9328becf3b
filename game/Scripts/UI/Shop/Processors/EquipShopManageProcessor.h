#pragma once

#include "game/Scripts/UI/Shop/Processors/IShopManageProcess.h"

namespace game {

class IAudioPlayer;

// Equips the item (saved), completes, plays the equip sound and logs the skin.
class EquipShopManageProcessor : public ShopManageProcessor {
public:
    explicit EquipShopManageProcessor(IAudioPlayer* audioPlayer) : _audioPlayer(audioPlayer) {}

    void Process(ItemData& item, std::function<void()> onComplete) override;

private:
    IAudioPlayer* _audioPlayer = nullptr;
};

} // namespace game
