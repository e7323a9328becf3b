/*
 * Reads the store item's base fields, then the bonus seconds, of which zero is accepted but a
 * negative number is reported.
 */
#include "game/Components/IapShop/BonusTimeProductConfig.h"

#include "engine/assets/AssetReader.h"

namespace game {

void BonusTimeProductConfig::Deserialize(const engine::AssetReader& reader) {
    NonConsumableIapShopItemConfig::Deserialize(reader);
    reader.Read("bonusTime", bonusTime);
    if (bonusTime < 0) reader.Fail("bonusTime", "must not be negative");
}

} // namespace game
