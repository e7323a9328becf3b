/*
 * Formats the amount for display and loads the reward's fields. PositionData is not among those
 * read, so data loaded from an asset has no position unless code sets one.
 */
#include "game/Components/Rewards/CurrencyRewardData.h"

#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

namespace game {

std::string CurrencyRewardData::RewardTitle() const { return FloatToUiExtension::ToUiFormat(Amount, "{0}"); }

void CurrencyRewardData::Deserialize(const engine::AssetReader& reader) {
    reader.ReadRef("Currency", Currency);
    reader.Read("Amount", Amount);
    reader.Read("Source", Source);
    reader.Read("CurrencyFX", CurrencyFX);
}

} // namespace game
