/*
 * Looks up the product's localized price once, on waking, and writes it through a configurable
 * format; later changes to the fields or the price are not followed.
 */
#include "game/Components/PurchaseableEntities/PurchaseableEntityPriceText.h"

#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

void PurchaseableEntityPriceText::Awake() {
    engine::Text* text = priceText.Get();
    if (!text) return;
    const std::string price = PurchaseableEntitiesUtils::GetProductData(productId, productType).localizedPriceString;
    // The format is data, so it is parsed at run time: "Only {0}" with "$1.99" shows "Only $1.99",
    // while an unclosed brace throws and is caught below.
    try {
        text->SetText(fmt::format(fmt::runtime(priceFormat), price));
    } catch (const fmt::format_error&) {
        engine::Log::Error("[PurchaseableEntityPriceText] The price format \"{}\" is not a format; the price is shown alone", priceFormat);
        text->SetText(price);
    }
}

} // namespace game
