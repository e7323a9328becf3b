/*
 * Fills the bonus block and the battle-pass text from one item, rewriting each text on every call
 * so that nothing of the previous item remains.
 */
#include "game/Scripts/UI/Shop/Categories/ShopItemBonusView.h"

#include "game/Scripts/Core/Shop/ItemData.h"
#include "game/Scripts/UI/Shop/IShopPassAccess.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

namespace {

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

} // namespace

void ShopItemBonusView::Initialize(const ItemData& item) {
    if (engine::GameObject* bonus = bonusContainer.Get()) bonus->SetActive(!item.BonusTitle().empty());
    Write(bonusTitleText, item.BonusTitle());
    Write(bonusDescriptionText, item.BonusDescription());
    Write(bonusValueText, item.BonusValue());
    const bool battlePass = item.GetPurchaseRuleParams().purchaseRuleType == PurchaseRuleType::BattlePass;
    if (engine::GameObject* pass = battlePassContainer.Get()) pass->SetActive(battlePass);
    // Worked out for every item, battle-pass or not; without pass access the tier is 0.
    const int tier = _passAccess ? _passAccess->TierNumberOf(item) : 0;
    try {
        // The format is a field that can be changed, so it is parsed at run time: "Bp level {0}"
        // with tier 5 gives "Bp level 5".
        Write(battlePassRequiredText, fmt::format(fmt::runtime(battlePassRequiredTextFormat), tier));
    } catch (const fmt::format_error&) {
        // A malformed format, such as "Bp level {0" without its closing brace, throws; the player
        // then sees the bare number.
        engine::Log::Error("[ShopItemBonusView] Bad battle-pass text format '{0}'", battlePassRequiredTextFormat);
        Write(battlePassRequiredText, std::to_string(tier));
    }
}

} // namespace game
