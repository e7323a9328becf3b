/*
 * Fills the shop screen's settings from its asset and rejects values that the layout or the fade
 * can't work with.
 */
#include "game/Scripts/UI/Shop/ShopScreenConfig.h"

#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"

namespace game {

void ShopScreenConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("shopState", shopState);
    reader.ReadRef("backState", backState);
    reader.ReadRef("shopData", shopData);
    reader.Read("currencies", currencies);
    reader.ReadRef("playSoundEvent", playSoundEvent);
    reader.Read("pageDimensions", pageDimensions);
    reader.Read("itemsThresholdToEnableScroller", itemsThresholdToEnableScroller);
    reader.Read("battlePassRequiredTextFormat", battlePassRequiredTextFormat);
    reader.Read("fadeDuration", fadeDuration);
    reader.Read("evolutions", evolutions);
    reader.Read("evolutionPriceFormat", evolutionPriceFormat);
    // Both sides of the page must be above zero, since a page of 0 by 2 would have no room for a
    // single cell. The check comes after the reads so that it sees the loaded values.
    if (pageDimensions.x <= 0.0f || pageDimensions.y <= 0.0f) reader.Fail("pageDimensions", "must be positive");
    // Zero is allowed and means no fade time; only a negative duration fails.
    if (fadeDuration < 0.0f) reader.Fail("fadeDuration", "must not be negative");
}

} // namespace game
