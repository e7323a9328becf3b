/*
 * Writes the price line for an item according to its purchase rule and then resizes the text to
 * fit. The text has to be set before the resize, because the new size is worked out from the
 * string the text component holds at that moment.
 */
#include "game/Scripts/UI/Shop/Items/ShopItemPurchaseItem.h"

#include "game/Components/Helpers/UIHelper.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

void ShopItemPurchaseItem::Initialize(const ItemData& item) {
    const PurchaseRuleParams& rule = item.GetPurchaseRuleParams();
    engine::Image* icon = currencyIcon.Get();
    engine::Text* text = priceText.Get();
    if (rule.purchaseRuleType == PurchaseRuleType::RewardedAd) {
        if (icon) icon->SetSprite(adIcon);
        // Two ads paid towards a price of 5 read "2/5". fmt::runtime moves the check of the format
        // string to run time, so a pattern that does not fit the two arguments throws instead of
        // failing to compile.
        if (text) text->SetText(fmt::format(fmt::runtime(AD_PROGRESS_FORMAT), item.AlreadyPayed(), rule.price));
    } else if (rule.purchaseRuleType == PurchaseRuleType::Currency) {
        if (icon && rule.currency) icon->SetSprite(UiSprites::Find(rule.currency->CurrencySprite));
        if (text) text->SetText(FloatToUiExtension::ToUiFormat(rule.price, "{0}"));
    }
    // The resize also runs for rules that wrote nothing above; it then fits the text already
    // there.
    if (!text) return;
    engine::RectTransform* rect = text->rectTransform();
    rect->SetSizeDelta(UIHelper::SetupTextRectSize(text->fontSize(), text->text(), rect->sizeDelta()));
}

} // namespace game
